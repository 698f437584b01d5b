#pragma once

#include "platform/scene/Component.h"

/// Keeps a unit's bar and numbers turned to the camera.
class MiniUI : public Component {
public:
    /// Looks at the camera's position; otherwise it turns as the camera does.
    bool uiLookAtGameCamera = false;
    /// The camera's heading that the label is turned for.
    float playerCameraRotation = 315;

    DESCRIBE(MiniUI, FIELDS(uiLookAtGameCamera, playerCameraRotation))

private:
    void OnWake() override;
    Routine FollowCamera(Handle<Node> rig);
};
