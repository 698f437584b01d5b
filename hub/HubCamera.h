#pragma once

#include "platform/scene/Component.h"

/// Fits the courtyard's camera to the screen's shape, and glides the campaign map's from level to level.
class HubCamera : public Component {
public:
    /// Marks the campaign map's camera, which is not fitted.
    bool isPreStart = false;

    /// Both are local. The move takes half a second of real time.
    void MovePreStartCamera(Vec3 targetPosition, Vec3 targetEuler);

    DESCRIBE(HubCamera, FIELDS(isPreStart), STATE(_moveProcess, _moveProgress), METHODS(MovePreStartCamera))

private:
    void OnWake() override;
    void OnFrame(const Frame& frame) override;

    bool _moveProcess = false;
    float _moveProgress = 0;
    Vec3 _fromPosition;
    Vec3 _targetPosition;
    Vec3 _fromEuler;
    Vec3 _targetEuler;
};
