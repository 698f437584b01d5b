/*
 * Moves the rig and changes the camera's size between two framings, at once or in a short glide,
 * and casts a ray for a chest on a tap. OnWake works out both sizes for the screen, so it has to
 * run before a switch.
 */
#include "level/camera/GameCamera.h"

#include "level/road/Chest.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/scene/Input.h"
#include "platform/scene/Screen.h"
#include "platform/ui/pointer/PointerRouter.h"

REGISTER(GameCamera)

namespace {

/// How the camera answers a screen that is narrower than the authored one: it sees more, and sits lower.
constexpr float kSizePerDifference = 21;
constexpr float kHeightPerDifference = -10;

const Vec3 kFullscreenPosition{6, 6, -2};
const Vec3 kWindowedPosition{12, 6, -7};
constexpr float kFullscreenSize = 10.5f;
constexpr float kWindowedSize = 12;
constexpr float kSwitchSpeed = 8;

constexpr float kPickDistance = 40;
constexpr int kChestLayer = 15;

}  // namespace

void GameCamera::OnWake() {
    resoultionsDifference = Screen::Narrowness();
    // With a narrowness of 0.1 the sizes become 12.6 and 14.1, and the camera sits 1 lower inside
    // the rig, an offset that SwitchTo leaves alone.
    fullscreenOrthoSize = resoultionsDifference * kSizePerDifference + kFullscreenSize;
    windowedOrthoSize = resoultionsDifference * kSizePerDifference + kWindowedSize;
    mainCamera->node->SetLocalPosition({0, resoultionsDifference * kHeightPerDifference, 0});
}

void GameCamera::SetCameraFullscreenMode(bool immediate) {
    SwitchTo({kFullscreenPosition, fullscreenOrthoSize}, immediate);
}

void GameCamera::SetCameraWindowedMode(bool immediate) {
    SwitchTo({kWindowedPosition, windowedOrthoSize}, immediate);
}

void GameCamera::SwitchTo(const Framing& framing, bool immediate) {
    // Starts from where the camera is now, so a switch in mid-glide does not jump.
    _from = {node->LocalPosition(), mainCamera->size};
    _to = framing;
    _switchModeProcessValue = 0;
    _switchModeProcess = !immediate;
    if (immediate) Apply(framing);
}

void GameCamera::Apply(const Framing& framing) {
    node->SetLocalPosition(framing.position);
    mainCamera->size = framing.orthoSize;
}

void GameCamera::OnFrame(const Frame& frame) {
    if (_switchModeProcess) {
        // Real time at 8 per second: the glide takes 0.125 seconds at any game speed.
        const float share = _switchModeProcessValue += frame.realDelta * kSwitchSpeed;
        Apply({Lerp(_from.position, _to.position, share), Lerp(_from.orthoSize, _to.orthoSize, share)});
        _switchModeProcess = share < 1;
    }
    if (Input::PointerWentDown() && !PointerRouter::IsOverInterface()) PickChest();
}

void GameCamera::PickChest() const {
    const Ray ray = mainCamera->ScreenPointToRay(Input::PointerPosition());
    // Only the chest layer is tested, so nothing else blocks the ray; whatever lies on it must
    // carry a Chest.
    const auto hit = Physics::Raycast(ray, kPickDistance, Layers::Only(kChestLayer));
    if (!hit) return;
    Log::Message("{}", hit->node->name);
    hit->node->Require<Chest>().ClickOnChest();
}
