#include "platform/render/ui/Atlas.h"

#include <algorithm>
#include <utility>

#include "platform/ui/Sprite.h"
#include "platform/ui/text/FontFace.h"

namespace {

constexpr int kPageSide = 2048;
constexpr std::size_t kMostPages = 3;
constexpr int kShelfStep = 8;
constexpr float kStepsPerDoubling = 4;
constexpr float kQuarters = 4;
constexpr int kChannels = 4;

/// A picture one pixel larger on every side; `pixelAt` is asked for the margin too.
template <class PixelAt>
Bitmap Framed(glm::ivec2 size, PixelAt pixelAt) {
    Bitmap framed{size + 2};
    framed.bytes.resize(framed.size.x * framed.size.y * kChannels);
    std::uint8_t* pixel = framed.bytes.data();
    for (int y = -1; y <= size.y; ++y) {
        for (int x = -1; x <= size.x; ++x, pixel += kChannels) pixelAt(glm::ivec2(x, y), pixel);
    }
    return framed;
}

/// The margin repeats the edge, so a stretched sprite stays solid up to its border.
Bitmap Framed(const Bitmap& picture) {
    return Framed(picture.size, [&](glm::ivec2 at, std::uint8_t* pixel) {
        at = glm::clamp(at, glm::ivec2(0), picture.size - 1);
        std::copy_n(&picture.bytes[(at.y * picture.size.x + at.x) * kChannels], kChannels, pixel);
    });
}

Bitmap Framed(const GlyphBitmap& glyph) {
    return Framed(glyph.size, [&](glm::ivec2 at, std::uint8_t* pixel) {
        if (at.x < 0 || at.y < 0 || at.x == glyph.size.x || at.y == glyph.size.y) return;
        std::fill_n(pixel, kChannels, glyph.coverage[at.y * glyph.size.x + at.x]);
    });
}

int InQuarters(float pixels) {
    return static_cast<int>(std::lround(pixels * kQuarters));
}

}  // namespace

float Atlas::StepAbove(float value) {
    constexpr float kRounding = 0.01f;
    return std::exp2(std::ceil(std::log2(value) * kStepsPerDoubling - kRounding) / kStepsPerDoubling);
}

const Atlas::Region& Atlas::Find(const Sprite& sprite, float scale) {
    const Vec2 wanted = glm::round(sprite.Size() * std::min(StepAbove(scale), Sprite::kBakedScale));
    const glm::ivec2 size = glm::clamp(glm::ivec2(wanted), 1, kPageSide - 2 * kShelfStep);
    const auto [entry, isNew] = _sprites.try_emplace({sprite.Name(), size.x, size.y});
    if (isNew) entry->second = Store(Framed(Bitmap{size, sprite.Pixels(size)}));
    return entry->second;
}

const Atlas::Glyph& Atlas::Find(FontFace& face, unsigned glyph, float size, float outline, float shift) {
    const glm::ivec3 rounded(InQuarters(size), InQuarters(outline), InQuarters(shift));
    const auto [entry, isNew] = _glyphs.try_emplace({&face, glyph, rounded.x, rounded.y, rounded.z});
    if (!isNew) return entry->second;

    const GlyphBitmap bitmap =
        face.Rasterise(glyph, rounded.x / kQuarters, rounded.y / kQuarters, rounded.z / kQuarters);
    if (bitmap.coverage.empty()) return entry->second;
    const Vec2 corner(bitmap.corner.x, bitmap.corner.y - bitmap.size.y);
    return entry->second = {Store(Framed(bitmap)), {corner, corner + Vec2(bitmap.size)}};
}

void Atlas::Trim() {
    if (_pages.size() > kMostPages) *this = {};
}

Atlas::Region Atlas::Store(const Bitmap& framed) {
    if (_pages.empty()) AddPage();
    std::optional<glm::ivec2> corner = _pages.back().Reserve(framed.size);
    if (!corner) {
        AddPage();
        corner = _pages.back().Reserve(framed.size);
    }
    gl::Texture& page = _pages.back().texture;
    page.Update(corner.value(), framed.size, framed.bytes.data());
    const Vec2 topLeft = Vec2(*corner + 1) / float{kPageSide};
    const Vec2 bottomRight = Vec2(*corner + framed.size - 1) / float{kPageSide};
    return {&page, {{topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y}}};
}

void Atlas::AddPage() {
    Page& page = _pages.emplace_back(Page{gl::Texture(glm::ivec2(kPageSide), gl::Texture::Format::Rgba)});
    constexpr std::uint32_t kWhite = 0xffffffff;
    page.texture.Update(*page.Reserve({1, 1}), {1, 1}, &kWhite);
}

std::optional<glm::ivec2> Atlas::Page::Reserve(glm::ivec2 size) {
    const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
    auto shelf = std::ranges::find_if(
        shelves, [&](const Shelf& row) { return row.height == height && row.next.x + size.x <= kPageSide; });
    if (shelf == shelves.end()) {
        if (usedHeight + height > kPageSide) return std::nullopt;
        shelf = shelves.insert(shelves.end(), {{0, usedHeight}, height});
        usedHeight += height;
    }
    return std::exchange(shelf->next, shelf->next + glm::ivec2(size.x, 0));
}
