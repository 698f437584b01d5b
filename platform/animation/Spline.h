#pragma once

#include <span>
#include <vector>

#include "platform/core/Math.h"

/// A smooth line through given points, measured so that it can be travelled at an even pace.
class Spline {
public:
    Spline(std::span<const Vec3> points, bool closed);

    float Length() const { return _distances.back(); }
    /// Distances beyond the ends give the ends.
    Vec3 PointAt(float distance) const;

private:
    void Append(Vec3 point);

    std::vector<Vec3> _samples;
    std::vector<float> _distances;
};
