/*
 * Holds the rotation and vector helpers that need more than a line. FromEuler and ToEuler convert
 * between angles and quaternions, and LookRotation builds one from a direction. Vectors too short
 * to have a direction come out of Normalized as exact zero, which LookRotation tests for.
 */
#include "platform/core/Math.h"

#include <cmath>

namespace {

constexpr float kTiny = 1e-5f;

float WrapDegrees(float radians) {
    const float degrees = glm::degrees(radians);
    // Rounding noise just below zero must not jump to nearly 360: -90 gives 270, but -0.00005
    // gives 0.00005.
    return degrees < -1e-4f ? degrees + 360 : std::abs(degrees);
}

}  // namespace

Quat Slerp(const Quat& from, const Quat& to, float share) {
    return glm::normalize(glm::slerp(from, to, Clamp01(share)));
}

Quat FromEuler(Vec3 degrees) {
    Quat rotation(1, 0, 0, 0);
    if (degrees.y != 0) rotation = glm::angleAxis(glm::radians(degrees.y), kUp);
    if (degrees.x != 0) rotation *= glm::angleAxis(glm::radians(degrees.x), kRight);
    if (degrees.z != 0) rotation *= glm::angleAxis(glm::radians(degrees.z), kForward);
    return rotation;
}

// The pitch comes from atan2 with a level part that is never negative, so it lies within 90
// degrees of zero before wrapping. A pitch of 100 therefore returns as the equal rotation (80,
// 180, 180).
Vec3 ToEuler(const Quat& rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const float level = std::hypot(axes[2].x, axes[2].z);
    const float pitch = WrapDegrees(std::atan2(-axes[2].y, level));
    // Looking straight up or down, yaw and roll turn about the same axis.
    if (level < 1e-4f) return {pitch, WrapDegrees(std::atan2(-axes[0].z, axes[0].x)), 0};
    return {pitch, WrapDegrees(std::atan2(axes[2].x, axes[2].z)), WrapDegrees(std::atan2(axes[0].y, axes[1].y))};
}

Quat LookRotation(Vec3 direction, Vec3 up) {
    const Vec3 forward = Normalized(direction);
    if (forward == Vec3(0)) return {1, 0, 0, 0};
    Vec3 right = Normalized(glm::cross(up, forward));
    // The cross product vanishes when `up` is parallel to the direction, so another axis stands
    // in, chosen not to be parallel as well.
    if (right == Vec3(0)) right = Normalized(glm::cross(std::abs(forward.z) < 0.9f ? kForward : kUp, forward));
    return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

Vec3 Normalized(Vec3 vector) {
    const float length = glm::length(vector);
    return length > kTiny ? vector / length : Vec3(0);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance) {
    return glm::distance(from, to) <= maxDistance ? to : from + Normalized(to - from) * maxDistance;
}

Mat4 Compose(Vec3 position, const Quat& rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}
