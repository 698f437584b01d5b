#pragma once

#include <algorithm>
#include <cmath>
#include <span>

// Measures of stereo samples, left and right in turn, whose full scale is 1.

inline float PeakOf(std::span<const float> samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

/// The RMS level in dB.
inline double LevelOf(std::span<const float> samples) {
    double sum = 0;
    for (const float sample : samples) sum += sample * sample;
    return 10 * std::log10(sum / static_cast<double>(samples.size()));
}
