/*
 * Sets the node to its target's position plus the offset in every late frame, leaving its rotation
 * alone.
 */
#include "minigames/rider/GameCamera.h"

namespace MiniGames::Rider {

REGISTER(GameCamera)

void GameCamera::OnLateFrame(const Frame&) {
    node->SetPosition(target->Position() + offset);
}

}  // namespace MiniGames::Rider
