/*
 * Sets the rotation again late in each frame, overriding what the parent's turn did to it.
 */
#include "services/widgets/PlayerUiElementFixedRotate.h"

REGISTER(PlayerUiElementFixedRotate)

void PlayerUiElementFixedRotate::OnLateFrame(const Frame&) {
    node->SetRotation(FromEuler(euler));
}
