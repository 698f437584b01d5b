#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Math.h"

/// Pixels read back from the graphics device: four bytes each, top row first.
struct Bitmap {
    /// Reads a rectangle, counted from the bottom left, of the framebuffer bound for reading.
    static Bitmap Read(glm::ivec2 corner, glm::ivec2 size);

    /// Counted from the top left.
    Color At(int x, int y) const;
    /// The bytes of a PNG file.
    std::string ToPng() const;

    glm::ivec2 size;
    std::vector<std::uint8_t> bytes;
};
