#pragma once

#include "platform/data/Codec.h"

/// The part of its parent that a rectangle holds on to, in shares from the bottom left. Where `min` and `max` differ,
/// the rectangle stretches. In data: a name such as "top-left" or "bottom-fill", [x, y], or [x0, y0, x1, y1].
struct Anchor {
    Vec2 min{0.5f};
    Vec2 max{0.5f};
    /// Holds on to the screen, whatever size the parent has.
    bool toScreen = false;

    Vec2 Centre() const { return (min + max) / 2.f; }
    bool Stretches(int axis) const { return min[axis] != max[axis]; }
    bool operator==(const Anchor&) const = default;
};

template <>
struct Codec<Anchor> {
    static void Read(Anchor& anchor, const Data& data, Node*);
    static Data Write(const Anchor& anchor) { return Encode(Vec4(anchor.min, anchor.max)); }
};
