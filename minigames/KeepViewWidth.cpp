/*
 * Scales a camera once at start by how much taller the screen is than the authored aspect, for
 * orthographic size and field of view alike.
 */
#include "minigames/KeepViewWidth.h"

#include "platform/render/Camera.h"
#include "platform/scene/Screen.h"

namespace MiniGames {

REGISTER(KeepViewWidth)

void KeepViewWidth::OnStart() {
    const float taller = Screen::kAuthoredAspect * Screen::Size().y / Screen::Size().x;
    Camera& camera = node->Require<Camera>();
    camera.size *= taller;
    // The tangent of the half angle is scaled, not the angle, because the visible extent grows
    // with the tangent.
    camera.fieldOfView = 2 * glm::degrees(std::atan(std::tan(glm::radians(camera.fieldOfView / 2)) * taller));
}

}  // namespace MiniGames
