/*
 * Computes in double, which holds any int exactly, and clamps on the way back, so an overflow
 * stops at a limit.
 */
#include "state/numbers/Numbers.h"

#include <algorithm>
#include <cmath>
#include <limits>

int Truncate(double value) {
    using Limits = std::numeric_limits<int>;
    // NaN is tested first because clamp would let it through to an undefined cast.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

int SaturatingAdd(int a, int b) {
    return Truncate(static_cast<double>(a) + b);
}

int WholePercentOf(int value, int percent) {
    return Truncate(static_cast<double>(value) * percent / 100);
}
