/*
 * Sets the rotation on enable, then corrects it from a routine or every frame. Without a main
 * camera the node keeps its rotation.
 */
#include "services/widgets/PlayerCameraFacingBillboard.h"

#include "platform/render/Camera.h"

REGISTER(PlayerCameraFacingBillboard)

void PlayerCameraFacingBillboard::OnEnable() {
    if (limitOnY) {
        LookAtCamera();
    } else if (const Camera* camera = Camera::Main()) {
        // Faces against the camera's view direction, parallel to the screen, whereas LookAtCamera
        // aims at the camera's position.
        node->SetRotation(LookRotation(-camera->node->Forward(), camera->node->Up()));
    }
    if (slowUpdate) Run(CorrectSlowly());
}

void PlayerCameraFacingBillboard::OnFrame(const Frame&) {
    // `oneShot` holds back only this path; the routine runs whenever `slowUpdate` is on.
    if (!oneShot && !slowUpdate) LookAtCamera();
}

void PlayerCameraFacingBillboard::LookAtCamera() {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    Vec3 target = camera->node->Position();
    // With the target at the node's own height, no tilt is left.
    if (limitOnY) target.y = node->Position().y;
    node->LookAt(target);
}

Routine PlayerCameraFacingBillboard::CorrectSlowly() {
    constexpr float kPeriod = 0.1f;
    while (true) {
        co_await Wait(kPeriod);
        LookAtCamera();
    }
}
