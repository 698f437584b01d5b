#include "level/camera/CameraRotateArea.h"

REGISTER(CameraRotateArea)

namespace {

/// Degrees for each pixel and second.
constexpr float kTurnSpeed = 3;
constexpr float kMaxTurn = 35;
/// The vertical part of a quaternion that turns by just under kMaxTurn.
constexpr float kTurnLimit = 0.3f;
constexpr float kDoubleTapSeconds = 0.5f;

}  // namespace

void CameraRotateArea::OnDrag(const PointerEvent& event) {
    cameraPoint->Turn({0, event.delta.x * kTurnSpeed * Time::RealDelta(), 0});
    const float turn = cameraPoint->Rotation().y;
    if (std::abs(turn) > kTurnLimit) cameraPoint->SetLocalEuler({0, std::copysign(kMaxTurn, turn), 0});
    clickCount = 0;
}

void CameraRotateArea::OnPointerClick(const PointerEvent&) {
    clickHolderTimer = kDoubleTapSeconds;
    if (++clickCount < 2) return;
    cameraPoint->SetLocalEuler(Vec3(0));
    clickCount = 0;
}

void CameraRotateArea::OnFrame(const Frame& frame) {
    if (clickCount == 0) return;
    clickHolderTimer -= frame.realDelta;
    if (clickHolderTimer <= 0) clickCount = 0;
}
