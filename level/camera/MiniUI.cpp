/*
 * A routine checks the rig's heading ten times per real second, and does not start where there is
 * no GameCamera.
 */
#include "level/camera/MiniUI.h"

#include "level/camera/GameCamera.h"

REGISTER(MiniUI)

namespace {

constexpr float kInterval = 0.1f;

}  // namespace

void MiniUI::OnWake() {
    if (const GameCamera* camera = GameCamera::InstanceIfAny()) Run(FollowCamera(camera->node));
}

Routine MiniUI::FollowCamera(Handle<Node> rig) {
    while (true) {
        co_await WaitReal(kInterval);
        if (uiLookAtGameCamera) {
            node->LookAt({rig->Position().x, node->Position().y, rig->Position().z});
        } else if (const float heading = rig->Euler().y; heading != playerCameraRotation) {
            // Adds only the change, such as -15 from 315 to 300, so the label keeps its own angle.
            node->SetLocalEuler(node->LocalEuler() + Vec3(0, heading - playerCameraRotation, 0));
            playerCameraRotation = heading;
        }
    }
}
