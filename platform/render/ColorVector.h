/*
 * Drops a colour's alpha so that its channels work in vector arithmetic.
 */
#pragma once

#include "platform/core/Color.h"
#include "platform/core/Math.h"

inline Vec3 Rgb(Color color) {
    return {color.r, color.g, color.b};
}
