#pragma once

#include <algorithm>

#include "state/numbers/Numbers.h"

/// What is left of a blow after a reduction in percent. From 100 % on that is nothing, never healing.
inline float DamageAfter(float damage, float reduction) {
    return std::max(0.f, ReducedBy(damage, reduction));
}
