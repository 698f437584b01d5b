#include "platform/render/ui/Projection.h"

#include "platform/ui/Canvas.h"

namespace {

constexpr float kSmallestScale = 0.01f;
/// As a share of the scale.
constexpr float kTolerance = 0.002f;
/// Axes are measured over this many units, to keep rounding out of them.
constexpr float kProbe = 32;

}  // namespace

Projection::Projection(const Placement& placement, const Mat4& worldToPixels)
    : _matrix(worldToPixels * placement.matrix) {
    if (_matrix[3].w <= 0) return;
    const Vec2 origin = (*this)(Vec2(0));
    const Vec2 right = ((*this)(Vec2(kProbe, 0)) - origin) / kProbe, up = ((*this)(Vec2(0, kProbe)) - origin) / kProbe;
    _scale = std::max(glm::length(right), glm::length(up));
    _visible = _scale > kSmallestScale && std::isfinite(_scale);

    const float tolerance = _scale * kTolerance;
    _level = std::abs(right.y) < tolerance && std::abs(up.x) < tolerance;
    _plain = _level && _scale - right.x < tolerance && _scale - up.y < tolerance;

    if (!placement.clip) return;
    const auto toPixel = [&](Vec2 point) { return glm::round(Vec2(worldToPixels * Vec4(point, 0, 1))); };
    _clip = Box2{toPixel(placement.clip->min), toPixel(placement.clip->max)};
}

Vec2 Projection::operator()(Vec2 point) const {
    const Vec4 projected = _matrix[0] * point.x + _matrix[1] * point.y + _matrix[3];
    return Vec2(projected) / projected.w;
}

Polygon Projection::operator()(Polygon polygon) const {
    for (Polygon::Corner& corner : polygon.Corners()) corner.position = (*this)(corner.position);
    return polygon;
}

Polygon Projection::Snapped(const Polygon& polygon) const {
    // Edges often fall on half pixels, where the least rounding error would send two corners different ways.
    constexpr float kOffTheHalf = 0.02f;
    Polygon projected = (*this)(polygon);
    if (!_level) return projected;
    for (Polygon::Corner& corner : projected.Corners()) corner.position = glm::round(corner.position + kOffTheHalf);
    return projected;
}
