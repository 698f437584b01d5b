#include "minigames/KeepViewWidth.h"

#include "platform/render/Camera.h"
#include "platform/scene/Screen.h"

namespace MiniGames {

REGISTER(KeepViewWidth)

void KeepViewWidth::OnStart() {
    constexpr float kAuthoredAspect = 9.f / 16;
    const float taller = kAuthoredAspect * Screen::Size().y / Screen::Size().x;
    Camera& camera = node->Require<Camera>();
    camera.size *= taller;
    camera.fieldOfView = 2 * glm::degrees(std::atan(std::tan(glm::radians(camera.fieldOfView / 2)) * taller));
}

}  // namespace MiniGames
