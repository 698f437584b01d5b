#pragma once

#include <algorithm>
#include <array>
#include <optional>

#include "platform/core/Math.h"

/// A sphere or an oriented box in world space.
class CollisionShape {
public:
    /// Under uneven scale a sphere takes the largest of the three.
    static CollisionShape Sphere(const Mat4& toWorld, Vec3 center, float radius);
    static CollisionShape Sphere(Vec3 center, float radius);
    static CollisionShape Box(const Mat4& toWorld, Vec3 center, Vec3 size);

    /// Touching counts, and so does lying wholly inside.
    bool Overlaps(const CollisionShape& other) const { return BoundsOverlap(other) && OverlapsExactly(other); }

    /// How far along it a ray enters the shape; 0 when it starts inside.
    std::optional<float> Raycast(const Ray& ray) const;

    Vec3 Center() const { return _center; }
    /// Of the largest ball that fits inside.
    float InnerRadius() const { return _isSphere ? _radius : std::min({_halfSize.x, _halfSize.y, _halfSize.z}); }

private:
    bool BoundsOverlap(const CollisionShape& other) const {
        return std::abs(_center.z - other._center.z) <= _reach.z + other._reach.z &&
               std::abs(_center.x - other._center.x) <= _reach.x + other._reach.x &&
               std::abs(_center.y - other._center.y) <= _reach.y + other._reach.y;
    }
    bool OverlapsExactly(const CollisionShape& other) const;
    bool IsWithin(float distance, Vec3 point) const;
    bool HasSeparatingAxis(const CollisionShape& other) const;
    float ReachAlong(Vec3 axis) const;
    std::optional<float> RaycastSphere(const Ray& ray) const;
    std::optional<float> RaycastBox(const Ray& ray) const;

    Vec3 _center{0};
    /// Half the size of the upright box around the shape.
    Vec3 _reach{0};
    bool _isSphere = true;
    float _radius = 0;
    Vec3 _halfSize{0};
    std::array<Vec3, 3> _axes;
};
