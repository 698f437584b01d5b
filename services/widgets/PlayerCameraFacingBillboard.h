#pragma once

#include "platform/scene/Component.h"

/// Turns its node's forward axis towards the main camera: when enabled, and then ten times a second, every frame or
/// never again.
class PlayerCameraFacingBillboard : public Component {
public:
    /// Turns about the vertical axis only.
    bool limitOnY = false;
    bool oneShot = false;
    bool slowUpdate = true;

    DESCRIBE(PlayerCameraFacingBillboard, FIELDS(limitOnY, oneShot, slowUpdate))

private:
    void OnEnable() override;
    void OnDisable() override { StopRoutines(); }
    void OnFrame(const Frame& frame) override;

    void LookAtCamera();
    Routine CorrectSlowly();
};
