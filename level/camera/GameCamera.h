#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Single.h"

class Camera;

/// The rig of the level's camera. It frames the road for the whole screen or for the part above an open panel, and
/// turns a tap into the pick of a chest.
class GameCamera : public Component, public Single<GameCamera> {
public:
    /// The rig's first child.
    Handle<Camera> mainCamera;

    /// How much narrower than 9:16 the screen is.
    float resoultionsDifference = 0;
    float windowedOrthoSize = 0;
    float fullscreenOrthoSize = 0;

    void SetCameraFullscreenMode(bool immediate);
    void SetCameraWindowedMode(bool immediate);

    DESCRIBE(GameCamera, FIELDS(mainCamera), STATE(resoultionsDifference, windowedOrthoSize, fullscreenOrthoSize),
             METHODS(SetCameraFullscreenMode, SetCameraWindowedMode))

private:
    struct Framing {
        Vec3 position{0};
        float orthoSize = 0;
    };

    void OnWake() override;
    void OnFrame(const Frame& frame) override;

    void SwitchTo(const Framing& framing, bool immediate);
    void Apply(const Framing& framing);
    void PickChest() const;

    bool _switchModeProcess = false;
    float _switchModeProcessValue = 0;
    Framing _from;
    Framing _to;
};
