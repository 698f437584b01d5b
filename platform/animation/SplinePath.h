#pragma once

#include "platform/animation/Spline.h"
#include "platform/scene/Component.h"

/// A smooth way through points given in its node's space.
class SplinePath : public Component {
public:
    std::vector<Vec3> points;
    bool closed = false;

    /// In the node's own units.
    float Length() const { return Line().Length(); }
    /// The point of the world that far along.
    Vec3 PointAt(float distance) const { return node->ToWorld(Line().PointAt(distance)); }

    void OnFieldsChanged() override { _line.reset(); }
    void OnCheck(Problems& problems) const override;

    DESCRIBE(SplinePath, FIELDS(points, closed))

private:
    const Spline& Line() const;

    mutable std::optional<Spline> _line;
};
