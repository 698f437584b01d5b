#pragma once

#include "platform/data/Codec.h"

/// Room kept free along the four sides. In data: one number, [sides, top and bottom], or [left, top, right, bottom].
struct Edges {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    Vec2 Total() const { return {left + right, top + bottom}; }
    Box2 Inside(const Box2& box) const { return {box.min + Vec2(left, bottom), box.max - Vec2(right, top)}; }
};

template <>
struct Codec<Edges> {
    static void Read(Edges& edges, const Data& data, Node*) {
        const bool isPair = data.IsList() && data.Items().size() == 2;
        const Vec4 sides = isPair ? Vec4(Decode<Vec2>(data), Decode<Vec2>(data)) : Decode<Vec4>(data);
        edges = {sides.x, sides.y, sides.z, sides.w};
    }
    static Data Write(const Edges& edges) { return Encode(Vec4(edges.left, edges.top, edges.right, edges.bottom)); }
};
