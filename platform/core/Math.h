#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Space is left-handed: +X right, +Y up, +Z forward. Angles are in degrees.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};

/// An upright rectangle.
struct Box2 {
    Vec2 min;
    Vec2 max;

    Vec2 Size() const { return max - min; }
    Vec2 Centre() const { return (min + max) / 2.f; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    Box2 Intersection(const Box2& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    bool operator==(const Box2&) const = default;
};

/// A half-line; `direction` has length 1.
struct Ray {
    Vec3 origin;
    Vec3 direction = kForward;

    Vec3 At(float distance) const { return origin + direction * distance; }
};

inline float Clamp01(float value) {
    return glm::clamp(value, 0.f, 1.f);
}

/// Blends from `from` to `to`; `share` is clamped to 0..1.
template <class T>
T Lerp(const T& from, const T& to, float share) {
    return from + (to - from) * Clamp01(share);
}

/// Turns the short way from `from` to `to`; `share` is clamped to 0..1.
Quat Slerp(const Quat& from, const Quat& to, float share);

/// The rotation about Z, then X, then Y.
Quat FromEuler(Vec3 degrees);
/// The inverse of FromEuler, each angle from 0 up to 360.
Vec3 ToEuler(const Quat& rotation);
/// The rotation whose forward axis is `direction`; no rotation for the zero vector.
Quat LookRotation(Vec3 direction, Vec3 up = kUp);

/// The vector at length 1, or zero when it is too short to have a direction.
Vec3 Normalized(Vec3 vector);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance);
/// Scales, then rotates, then moves.
Mat4 Compose(Vec3 position, const Quat& rotation, Vec3 scale);
