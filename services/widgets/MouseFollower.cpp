/*
 * Converts the pointer from pixels to canvas units each frame and places the node there, shifted
 * by `offset`.
 */
#include "services/widgets/MouseFollower.h"

#include "platform/scene/Input.h"
#include "platform/ui/Canvas.h"

REGISTER(MouseFollower)

void MouseFollower::UpdatePosition() {
    const Vec2 pointer = Canvas::FromPixels(Input::PointerPosition());
    node->SetPosition(Vec3(pointer + offset, 0));
}
