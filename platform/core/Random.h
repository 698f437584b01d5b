#pragma once

#include "platform/core/RandomSource.h"

/// The one random source of the rules. What is only drawn or heard keeps a RandomSource of its own.
class Random {
public:
    static void Seed(uint64_t seed) { _source = RandomSource(seed); }

    /// A whole number from `min` up to but not including `limit`.
    static int Int(int min, int limit) { return _source.Int(min, limit); }
    /// A number from `min` to `max`.
    static float Float(float min = 0, float max = 1) { return _source.Float(min, max); }

    /// One element of a list that is not empty.
    template <class List>
    static decltype(auto) Pick(List& list) {
        return list.at(Int(0, static_cast<int>(list.size())));
    }

private:
    static inline RandomSource _source{1};
};
