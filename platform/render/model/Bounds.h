#pragma once

#include <algorithm>
#include <limits>

#include "platform/core/Math.h"

/// How much a transform stretches its longest axis.
inline float LargestScale(const Mat4& transform) {
    return std::max({glm::length(transform[0]), glm::length(transform[1]), glm::length(transform[2])});
}

/// An axis-aligned box in space, grown point by point.
struct Bounds {
    void Add(Vec3 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    bool IsEmpty() const { return min.x > max.x; }
    bool Contains(Vec3 point) const { return glm::clamp(point, min, max) == point; }
    Vec3 Centre() const { return (min + max) / 2.0f; }
    Vec3 Size() const { return max - min; }
    float Radius() const { return glm::length(Size()) / 2; }

    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};
};
