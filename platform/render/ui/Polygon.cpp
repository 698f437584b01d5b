/*
 * Clips convex polygons while keeping their texture coordinates in step. Cut handles one straight
 * line, and Inside chains four cuts, one for each side of a box.
 */
#include "platform/render/ui/Polygon.h"

Polygon::Polygon(const Box2& box, const Box2& uv) {
    // A box without width or height leaves no corners, so the polygon counts as empty.
    if (box.min.x == box.max.x || box.min.y == box.max.y) return;
    Add({box.min, uv.min});
    Add({{box.max.x, box.min.y}, {uv.max.x, uv.min.y}});
    Add({box.max, uv.max});
    Add({{box.min.x, box.max.y}, {uv.min.x, uv.max.y}});
}

Polygon Polygon::Cut(Vec2 normal, float least) const {
    Polygon kept;
    for (std::size_t i = 0; i < _count; ++i) {
        const Corner &from = _corners[i], &to = _corners[(i + 1) % _count];
        const float a = glm::dot(from.position, normal) - least, b = glm::dot(to.position, normal) - least;
        if (a >= 0) kept.Add(from);
        // Only a side that truly crosses the line gets a new corner. One that merely touches it
        // has a product of 0, and its touching corner is kept by the test above, so it is not
        // added twice.
        if (a * b >= 0) continue;
        // A side from x = 2 to x = 10 cut at 4 has a = -2 and b = 6, which gives a share of 0.25
        // and a corner at 4.
        const float share = a / (a - b);
        Vec2 position = from.position + (to.position - from.position) * share;
        // Exactly on an upright cut, so that the pieces on its two sides meet.
        if (normal.y == 0) position.x = least / normal.x;
        if (normal.x == 0) position.y = least / normal.y;
        kept.Add({position, glm::mix(from.uv, to.uv, share)});
    }
    return kept;
}

Polygon Polygon::Inside(const Box2& box) const {
    const Box2 bounds = Bounds();
    if (box.Contains(bounds.min) && box.Contains(bounds.max)) return *this;
    if (box.IsEmpty()) return {};
    // The upper limits use negated normals: x <= max is the same as -x >= -max.
    return Cut({1, 0}, box.min.x).Cut({0, 1}, box.min.y).Cut({-1, 0}, -box.max.x).Cut({0, -1}, -box.max.y);
}

bool Polygon::IsUpright() const {
    for (std::size_t i = 0; i < _count; ++i) {
        const Vec2 side = _corners[(i + 1) % _count].position - _corners[i].position;
        if (side.x != 0 && side.y != 0) return false;
    }
    return _count == 4;
}

Box2 Polygon::Bounds() const {
    Box2 bounds{_corners[0].position, _corners[0].position};
    for (const Corner& corner : Corners()) {
        bounds = {glm::min(bounds.min, corner.position), glm::max(bounds.max, corner.position)};
    }
    return bounds;
}

void Polygon::Add(const Corner& corner) {
    if (_count < _corners.size()) _corners[_count++] = corner;
}
