/*
 * Copies pixels from the framebuffer into memory, turns them top row first, and gives them out as
 * colours or as a PNG.
 */
#include "platform/render/Bitmap.h"

#include <GLES3/gl3.h>
#include <stb_image_write.h>

#include <algorithm>

namespace {

constexpr int kChannels = 4;

}  // namespace

Bitmap Bitmap::Read(glm::ivec2 corner, glm::ivec2 size) {
    const int stride = size.x * kChannels;
    Bitmap bitmap{size, std::vector<std::uint8_t>(stride * size.y)};
    glReadPixels(corner.x, corner.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.bytes.data());
    const auto row = [&](int y) { return bitmap.bytes.begin() + y * stride; };
    // OpenGL delivers the bottom row first, so rows trade places from the outside in. Of 5 rows, 0
    // swaps with 4 and 1 with 3, and the middle one stays.
    for (int y = 0; y < size.y / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(size.y - 1 - y));
    return bitmap;
}

Color Bitmap::At(int x, int y) const {
    // The bounds check covers the array as a whole, so x must lie within the width.
    const auto channel = [&](int index) { return bytes.at((y * size.x + x) * kChannels + index) / 255.0f; };
    return {channel(0), channel(1), channel(2), channel(3)};
}

std::string Bitmap::ToPng() const {
    std::string png;
    // Appends, because the writer may deliver the file in several pieces.
    const auto append = [](void* target, void* data, int count) {
        static_cast<std::string*>(target)->append(static_cast<const char*>(data), count);
    };
    stbi_write_png_to_func(append, &png, size.x, size.y, kChannels, bytes.data(), size.x * kChannels);
    return png;
}
