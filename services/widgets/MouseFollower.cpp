#include "services/widgets/MouseFollower.h"

#include "platform/scene/Input.h"
#include "platform/scene/Screen.h"

REGISTER(MouseFollower)

void MouseFollower::UpdatePosition() {
    const Vec2 pointer = (Input::PointerPosition() - Screen::Size() / 2.f) / Screen::PixelsPerUnit();
    node->SetPosition(Vec3(pointer + offset, 0));
}
