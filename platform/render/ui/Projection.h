#pragma once

#include <optional>

#include "platform/core/Math.h"
#include "platform/render/ui/Polygon.h"

struct Placement;

/// Takes the points of one graphic to pixels from the bottom left of the target.
class Projection {
public:
    /// `worldToPixels` may have perspective.
    Projection(const Placement& placement, const Mat4& worldToPixels);

    /// False behind the camera and at a scale of nothing.
    bool IsVisible() const { return _visible; }
    /// Pixels to a unit, along the axis that has more.
    float Scale() const { return _scale; }
    /// Not turned, mirrored or squashed.
    bool IsPlain() const { return _plain; }
    const std::optional<Box2>& Clip() const { return _clip; }

    Vec2 operator()(Vec2 point) const;
    Polygon operator()(Polygon polygon) const;
    /// With its corners on whole pixels, unless it is turned.
    Polygon Snapped(const Polygon& polygon) const;

private:
    Mat4 _matrix;
    std::optional<Box2> _clip;
    float _scale = 0;
    bool _visible = false;
    bool _level = false;
    bool _plain = false;
};
