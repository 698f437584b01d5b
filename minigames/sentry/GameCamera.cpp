/*
 * Fits the camera, which must be the node's first child, to narrow screens once at start, by
 * enlarging its view and lowering it.
 */
#include "minigames/sentry/GameCamera.h"

#include "platform/render/Camera.h"
#include "platform/scene/Screen.h"

namespace MiniGames::Sentry {

REGISTER(GameCamera)

namespace {

constexpr float kBaseSize = 15;
constexpr float kSizePerAspect = 20;
constexpr float kDropPerAspect = 10;

}  // namespace

void GameCamera::OnStart() {
    const float narrower = Screen::Narrowness();
    Node& camera = node->Child(0);
    // A narrowness of 0.1 gives a size of 15 + 2 = 17 and a drop of 1.
    camera.Require<Camera>().size = kBaseSize + kSizePerAspect * narrower;
    camera.SetLocalPosition({0, -kDropPerAspect * narrower, 0});
}

}  // namespace MiniGames::Sentry
