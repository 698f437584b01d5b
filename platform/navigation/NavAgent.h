#pragma once

#include "platform/scene/Component.h"

/// Walks its node to a destination on the NavSurface under it, on scaled time. Agents pass through each other.
class NavAgent : public Component {
public:
    float speed = 3;
    /// Degrees per second.
    float turnSpeed = 540;

    /// The way is found at the next step, from wherever the node is then, and again after each enabling.
    void SetDestination(Vec3 point);
    bool IsWalking() const { return _destination.has_value(); }

    DESCRIBE(NavAgent, FIELDS(speed, turnSpeed), STATE(_destination, _corners), METHODS(SetDestination))

private:
    void OnEnable() override { _corners.clear(); }
    void OnFrame(const Frame& frame) override;
    void FindWay();
    void Walk(float distance);
    void TurnTowards(Vec3 point, float degrees);

    std::optional<Vec3> _destination;
    /// The rest of the way, the next corner last.
    std::vector<Vec3> _corners;
};
