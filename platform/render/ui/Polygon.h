#pragma once

#include <array>
#include <span>

#include "platform/core/Math.h"

/// A small convex piece of a picture that can be cut without moving what is drawn on it.
class Polygon {
public:
    struct Corner {
        Vec2 position;
        Vec2 uv;
    };

    Polygon() = default;
    /// `uv.min` lies at `box.min`.
    Polygon(const Box2& box, const Box2& uv);

    /// The part whose positions have a dot product with `normal` of `least` or more.
    Polygon Cut(Vec2 normal, float least) const;
    Polygon Inside(const Box2& box) const;

    bool IsEmpty() const { return _count < 3; }
    /// A rectangle with level and upright sides.
    bool IsUpright() const;
    Box2 Bounds() const;
    std::span<Corner> Corners() { return {_corners.data(), _count}; }
    std::span<const Corner> Corners() const { return {_corners.data(), _count}; }

private:
    void Add(const Corner& corner);

    /// Four, two more from a radial fill and four from upright cuts.
    std::array<Corner, 10> _corners;
    std::size_t _count = 0;
};
