/*
 * Places the camera's node in two ways: a single shift on waking, scaled by the screen's
 * narrowness, and a glide that interpolates from a stored start to a target on each frame.
 * isPreStart skips only the shift.
 */
#include "hub/HubCamera.h"

#include "platform/scene/Screen.h"

REGISTER(HubCamera)

namespace {

const Vec3 kShiftPerAspect{8, 4.5f, -8};
constexpr float kMovesPerSecond = 2;

// Turns of more than 180 degrees go backwards: from 10 to 350 the remainder is 340, which becomes
// -20, while from 350 to 10 it is 20.
float LerpTheShorterWay(float from, float to, float share) {
    const float turn = glm::mod(to - from, 360.f);
    return from + (turn > 180 ? turn - 360 : turn) * share;
}

}  // namespace

void HubCamera::OnWake() {
    if (isPreStart) return;
    node->SetLocalPosition(node->LocalPosition() + kShiftPerAspect * Screen::Narrowness());
}

void HubCamera::MovePreStartCamera(Vec3 targetPosition, Vec3 targetEuler) {
    _fromPosition = node->LocalPosition();
    _fromEuler = node->LocalEuler();
    _targetPosition = targetPosition;
    _targetEuler = targetEuler;
    _moveProgress = 0;
    _moveProcess = true;
}

void HubCamera::OnFrame(const Frame& frame) {
    // Tested before advancing, so the frame that reaches 1 still lands on the target and the next
    // one stops.
    if (_moveProgress >= 1) _moveProcess = false;
    if (!_moveProcess) return;
    _moveProgress = Clamp01(_moveProgress + kMovesPerSecond * frame.realDelta);
    node->SetLocalPosition(Lerp(_fromPosition, _targetPosition, _moveProgress));
    node->SetLocalEuler({LerpTheShorterWay(_fromEuler.x, _targetEuler.x, _moveProgress),
                         LerpTheShorterWay(_fromEuler.y, _targetEuler.y, _moveProgress), 0});
}
