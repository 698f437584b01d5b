#pragma once

#include <cstdint>

/// A seeded stream of random numbers that is the same on every machine.
class RandomSource {
public:
    explicit RandomSource(uint64_t seed = 1) : _state(seed) {}

    /// A whole number from `min` up to but not including `limit`; `min` when there is none.
    int Int(int min, int limit) {
        if (limit <= min) return min;
        return static_cast<int>(min + static_cast<int64_t>(Next() % static_cast<uint64_t>(int64_t{limit} - min)));
    }

    /// A number from `min` to `max`.
    float Float(float min = 0, float max = 1) {
        constexpr float kSteps = (1 << 24) - 1;
        return min + (max - min) * (static_cast<float>(Next() >> 40) / kSteps);
    }

private:
    uint64_t Next() {
        uint64_t mixed = _state += 0x9e3779b97f4a7c15;
        mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
        mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
        return mixed ^ (mixed >> 31);
    }

    uint64_t _state;
};
