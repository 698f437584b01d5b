#pragma once

#include "platform/animation/SplinePath.h"
#include "platform/scene/Event.h"

/// Carries its node along a path at an even pace, facing the way it goes.
class SplineFollower : public Component {
public:
    Handle<SplinePath> path;
    /// In the path's units per second.
    float speed = 1;
    /// Begins again at the end instead of stopping there.
    bool loop = true;
    bool realTime = false;
    Event onDepart;
    Event onArrive;

    /// Puts the node at the start of a path and sets off.
    void SetPath(SplinePath* newPath);

    DESCRIBE(SplineFollower, FIELDS(path, speed, loop, realTime, onDepart, onArrive), STATE(_distance),
             METHODS(SetPath))

private:
    void OnFrame(const Frame& frame) override;
    void TakePose();

    float _distance = 0;
    bool _arrived = false;
};
