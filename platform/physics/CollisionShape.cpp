/*
 * Builds spheres and oriented boxes in world space and tests them against each other and against
 * rays. The factories work out centre, axes, half sizes and upright bounds once. Overlaps compares
 * the bounds first and only then comes to OverlapsExactly, which measures distance when a sphere
 * takes part and looks for a separating axis between two boxes.
 */
#include "platform/physics/CollisionShape.h"

#include <algorithm>
#include <limits>

namespace {

constexpr float kTiny = 1e-6f;

}  // namespace

CollisionShape CollisionShape::Sphere(const Mat4& toWorld, Vec3 center, float radius) {
    // Columns of the matrix are the scaled axes, so their lengths are the scales. With scales 1, 2
    // and 3 a radius of 0.5 becomes 1.5.
    const auto squaredScale = [&](int axis) { return glm::dot(toWorld[axis], toWorld[axis]); };
    const float scale = std::sqrt(std::max({squaredScale(0), squaredScale(1), squaredScale(2)}));
    return Sphere(Vec3(toWorld * Vec4(center, 1)), radius * scale);
}

CollisionShape CollisionShape::Sphere(Vec3 center, float radius) {
    CollisionShape sphere;
    sphere._center = center;
    sphere._radius = radius;
    sphere._reach = Vec3(radius);
    return sphere;
}

CollisionShape CollisionShape::Box(const Mat4& toWorld, Vec3 center, Vec3 size) {
    CollisionShape box;
    box._isSphere = false;
    box._center = Vec3(toWorld * Vec4(center, 1));
    for (int axis = 0; axis < 3; ++axis) {
        const Vec3 edge(toWorld[axis]);
        const float scale = glm::length(edge);
        // An axis scaled to nothing has no direction to normalize, so a unit axis stands in and
        // the box stays flat along it.
        box._axes[axis] = scale > kTiny ? edge / scale : glm::mat3(1)[axis];
        box._halfSize[axis] = std::abs(size[axis]) * scale / 2;
        // Sums what each axis adds to the upright bounds. A square with half sides of 1, turned by
        // 45 degrees, reaches about 1.41.
        box._reach += glm::abs(box._axes[axis]) * box._halfSize[axis];
    }
    return box;
}

bool CollisionShape::OverlapsExactly(const CollisionShape& other) const {
    if (other._isSphere) return IsWithin(other._radius, other._center);
    if (_isSphere) return other.IsWithin(_radius, _center);
    return !HasSeparatingAxis(other);
}

// For a box, only the part of the offset beyond each face counts. With half sizes of 1, a point at
// (2, 0.5, 0) lies (1, 0, 0) outside, at distance 1; a point inside has distance 0.
bool CollisionShape::IsWithin(float distance, Vec3 point) const {
    const Vec3 offset = point - _center;
    if (_isSphere) return glm::length(offset) <= _radius + distance;
    Vec3 outside;
    for (int axis = 0; axis < 3; ++axis) {
        outside[axis] = std::max(std::abs(glm::dot(offset, _axes[axis])) - _halfSize[axis], 0.0f);
    }
    return glm::length(outside) <= distance;
}

// Both shapes must be boxes, since only Box fills the axes. Two boxes are apart exactly when one
// of 15 directions separates them: three face directions of each, and nine cross products of their
// edges.
bool CollisionShape::HasSeparatingAxis(const CollisionShape& other) const {
    const Vec3 offset = other._center - _center;
    const auto separates = [&](Vec3 axis) {
        // Parallel edges have a cross product near zero, which separates nothing; the face
        // directions cover that case. Other lengths need no normalizing, as both sides of the
        // comparison scale with them.
        const bool hasDirection = glm::dot(axis, axis) > kTiny;
        return hasDirection && std::abs(glm::dot(offset, axis)) > ReachAlong(axis) + other.ReachAlong(axis);
    };
    if (std::ranges::any_of(_axes, separates) || std::ranges::any_of(other._axes, separates)) return true;
    for (const Vec3& ours : _axes) {
        for (const Vec3& theirs : other._axes) {
            if (separates(glm::cross(ours, theirs))) return true;
        }
    }
    return false;
}

float CollisionShape::ReachAlong(Vec3 axis) const {
    const Vec3 shares(glm::dot(axis, _axes[0]), glm::dot(axis, _axes[1]), glm::dot(axis, _axes[2]));
    return glm::dot(glm::abs(shares), _halfSize);
}

std::optional<float> CollisionShape::Raycast(const Ray& ray) const {
    return _isSphere ? RaycastSphere(ray) : RaycastBox(ray);
}

std::optional<float> CollisionShape::RaycastSphere(const Ray& ray) const {
    // The ray's direction must have length 1 for this to be a distance. For a centre 5 ahead and a
    // radius of 1, the ray enters at 5 - 1 = 4.
    const float closest = glm::dot(_center - ray.origin, ray.direction);
    const float miss = glm::distance(ray.At(closest), _center);
    if (miss > _radius) return std::nullopt;
    const float halfChord = std::sqrt(_radius * _radius - miss * miss);
    if (closest + halfChord < 0) return std::nullopt;
    return std::max(closest - halfChord, 0.0f);
}

std::optional<float> CollisionShape::RaycastBox(const Ray& ray) const {
    // Keeps the stretch of the ray that lies between both faces on every axis so far. Starting at
    // 0 gives 0 for a ray that begins inside, and rejects a box behind the origin because it is
    // left before 0.
    float enter = 0;
    float leave = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis) {
        const float toCenter = glm::dot(_center - ray.origin, _axes[axis]);
        const float pace = glm::dot(ray.direction, _axes[axis]);
        // A ray parallel to these faces never crosses them: it either misses the box or leaves the
        // stretch unchanged.
        if (std::abs(pace) < kTiny) {
            if (std::abs(toCenter) > _halfSize[axis]) return std::nullopt;
            continue;
        }
        const float halfCrossing = _halfSize[axis] / std::abs(pace);
        enter = std::max(enter, toCenter / pace - halfCrossing);
        leave = std::min(leave, toCenter / pace + halfCrossing);
    }
    if (enter > leave) return std::nullopt;
    return enter;
}
