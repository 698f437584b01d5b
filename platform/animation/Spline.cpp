/*
 * Turns a few given points into a dense chain of samples once, in the constructor, and answers
 * from it afterwards. Append keeps two parallel lists, a sample and the chain's length up to it,
 * so the distances never fall. PointAt searches the distances and blends the samples on either
 * side.
 */
#include "platform/animation/Spline.h"

#include <algorithm>

namespace {

constexpr int kSamplesPerSpan = 16;

/// The cubic between `from` and `to`. Its tangents are as long as the span, so unevenly spaced points make no loops.
Vec3 Interpolate(Vec3 before, Vec3 from, Vec3 to, Vec3 after, float t) {
    const Vec3 way = to - from;
    const Vec3 leaving = Normalized(Normalized(from - before) + Normalized(way)) * glm::length(way);
    const Vec3 arriving = Normalized(Normalized(way) + Normalized(after - to)) * glm::length(way);
    // At t = 1 the tangents cancel out and from + way, which is `to`, remains, so neighbouring
    // spans meet.
    return from + t * (leaving + t * (3.0f * way - 2.0f * leaving - arriving + t * (leaving + arriving - 2.0f * way)));
}

}  // namespace

Spline::Spline(std::span<const Vec3> points, bool closed)
    : _samples{points.empty() ? Vec3(0) : points.front()}, _distances{0} {
    const int count = static_cast<int>(points.size());
    const auto point = [&](int index) {
        // With 4 points, a closed line takes index -1 as 3 and 5 as 1; an open one repeats its end
        // points.
        return points[closed ? (index + count) % count : std::clamp(index, 0, count - 1)];
    };
    for (int span = 0; span < (closed ? count : count - 1); ++span) {
        for (int sample = 1; sample <= kSamplesPerSpan; ++sample) {
            const float progress = static_cast<float>(sample) / kSamplesPerSpan;
            Append(Interpolate(point(span - 1), point(span), point(span + 1), point(span + 2), progress));
        }
    }
}

void Spline::Append(Vec3 point) {
    _distances.push_back(Length() + glm::distance(_samples.back(), point));
    _samples.push_back(point);
}

Vec3 Spline::PointAt(float distance) const {
    if (distance <= 0) return _samples.front();
    if (distance >= Length()) return _samples.back();
    // The first sample strictly farther on, so the divisor below is above zero even where samples
    // coincide.
    const auto next = std::ranges::upper_bound(_distances, distance) - _distances.begin();
    const float progress = (distance - _distances[next - 1]) / (_distances[next] - _distances[next - 1]);
    return glm::mix(_samples[next - 1], _samples[next], progress);
}
