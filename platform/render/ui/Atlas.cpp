/*
 * Packs sprites and glyphs onto shared texture pages and tells where each one lies. Find looks a
 * picture up by its rounded size; on a miss the picture is made, given a margin of one pixel and
 * stored on the newest page with room, or on a new page. Prepare does the making ahead of time
 * without touching a texture. Trim drops all pages once they take too much, so a region or glyph
 * from Find must not be kept beyond it.
 */
#include "platform/render/ui/Atlas.h"

#include <algorithm>
#include <utility>

#include "platform/ui/Sprite.h"
#include "platform/ui/text/FontFace.h"

namespace {

/// Tall, since a screen has pictures of many heights and few of each.
constexpr glm::ivec2 kPageSize(1024, 2048);
// With its margin of 2 and the 16 that AddPage adds, this comes to 2048, just the height of a
// usual page.
constexpr int kLargestSprite = 2030;
/// What may gather, in screens: the richest view needs about three.
constexpr float kMostScreens = 8;
// Two and a half usual pages, so two of them never cause a fresh start, however small the screen.
constexpr float kLeastAllowance = 2.5f * kPageSize.x * kPageSize.y;
constexpr int kShelfStep = 8;
// Sizes run 1, 1.19, 1.41, 1.68, 2 and so on.
constexpr float kStepsPerDoubling = 4;
constexpr float kQuarters = 4;
constexpr int kChannels = 4;

/// Clear, and one pixel larger on every side.
Bitmap FrameFor(glm::ivec2 size) {
    Bitmap framed{size + 2};
    framed.bytes.resize(framed.size.x * framed.size.y * kChannels);
    return framed;
}

/// The margin repeats the edge, so a stretched sprite stays solid up to its border.
Bitmap Framed(const Bitmap& picture) {
    Bitmap framed = FrameFor(picture.size);
    const int rowBytes = picture.size.x * kChannels;
    std::uint8_t* next = framed.bytes.data();
    // Runs one row past either end, and the clamp repeats the first and last rows there: a 2 by 2
    // picture becomes 4 by 4. The picture needs at least one pixel each way, which KeyOf sees to.
    for (int y = -1; y <= picture.size.y; ++y) {
        const std::uint8_t* row = &picture.bytes[std::clamp(y, 0, picture.size.y - 1) * rowBytes];
        next = std::copy_n(row, kChannels, next);
        next = std::copy_n(row, rowBytes, next);
        next = std::copy_n(row + rowBytes - kChannels, kChannels, next);
    }
    return framed;
}

Bitmap Framed(const GlyphBitmap& glyph) {
    Bitmap framed = FrameFor(glyph.size);
    for (int y = 0; y < glyph.size.y; ++y) {
        // Skips one row and one pixel, so the margin round a glyph stays clear. Filling all four
        // channels with the coverage gives white already multiplied by alpha.
        std::uint8_t* next = &framed.bytes[((y + 1) * framed.size.x + 1) * kChannels];
        for (int x = 0; x < glyph.size.x; ++x)
            next = std::fill_n(next, kChannels, glyph.coverage[y * glyph.size.x + x]);
    }
    return framed;
}

Bitmap Baked(const Sprite& sprite, const std::tuple<std::string, int, int>& key) {
    const glm::ivec2 size(std::get<1>(key), std::get<2>(key));
    return {size, sprite.Pixels(size)};
}

int InQuarters(float pixels) {
    // 12.3 pixels become 49 quarters, which is 12.25.
    return static_cast<int>(std::lround(pixels * kQuarters));
}

}  // namespace

float Atlas::StepAbove(float value) {
    constexpr float kRounding = 0.01f;
    // For 1.5 the logarithm times 4 is 2.34, which rounds up to 3 and gives 1.68. The small
    // subtraction keeps a value that already is a step, such as 2, from slipping to the next
    // through rounding errors. The value must be above 0.
    return std::exp2(std::ceil(std::log2(value) * kStepsPerDoubling - kRounding) / kStepsPerDoubling);
}

const Atlas::Region& Atlas::Find(const Sprite& sprite, float scale) {
    const SpriteKey key = KeyOf(sprite, scale);
    const auto [entry, isNew] = _sprites.try_emplace(key);
    if (isNew) {
        // Takes the prepared bitmap out of the map, as it is of no use once stored. The handle is
        // empty if there was none.
        auto ready = _ready.extract(key);
        entry->second = Store(ready ? ready.mapped() : Framed(Baked(sprite, key)));
    }
    return entry->second;
}

void Atlas::Prepare(const Sprite& sprite, float scale) {
    const SpriteKey key = KeyOf(sprite, scale);
    if (!_sprites.contains(key) && !_ready.contains(key)) _ready.emplace(key, Framed(Baked(sprite, key)));
}

const Atlas::Glyph& Atlas::Find(FontFace& face, unsigned glyph, float size, float outline, float shift) {
    const glm::ivec3 rounded(InQuarters(size), InQuarters(outline), InQuarters(shift));
    // The key holds the face's address, so a face must stay in place while its glyphs are kept.
    // Rasterising from the rounded values makes the result the same whichever request came first.
    const auto [entry, isNew] = _glyphs.try_emplace({&face, glyph, rounded.x, rounded.y, rounded.z});
    if (!isNew) return entry->second;

    const GlyphBitmap bitmap =
        face.Rasterise(glyph, rounded.x / kQuarters, rounded.y / kQuarters, rounded.z / kQuarters);
    // A glyph without pixels, such as a space, stays in the map with no page, so it is not
    // rasterised again.
    if (bitmap.coverage.empty()) return entry->second;
    const Vec2 corner(bitmap.corner.x, bitmap.corner.y - bitmap.size.y);
    return entry->second = {Store(Framed(bitmap)), {corner, corner + Vec2(bitmap.size)}};
}

void Atlas::Trim(Vec2 screenSize) {
    float pixels = 0;
    for (const Page& page : _pages) pixels += static_cast<float>(page.texture.Size().x * page.texture.Size().y);
    // A view that needs more than the allowance must not be made afresh in every frame.
    if (_firstViewPixels == 0) _firstViewPixels = pixels;
    // A screen of 1920 by 1080 allows 16.6 million pixels, so an eighth usual page starts the
    // atlas afresh. That also sets the first view back to 0, to be measured anew.
    if (pixels > std::max({kLeastAllowance, kMostScreens * screenSize.x * screenSize.y, _firstViewPixels})) {
        // Moved aside first, since the assignment below empties every member.
        std::map<SpriteKey, Bitmap> ready = std::move(_ready);
        *this = {};
        _ready = std::move(ready);
    }
}

Atlas::SpriteKey Atlas::KeyOf(const Sprite& sprite, float scale) {
    // A sprite 30 wide at scale 1.5 is made for 1.68 and so is 50 wide, unless the baked scale
    // caps it.
    const Vec2 wanted = glm::round(sprite.Size() * std::min(StepAbove(scale), Sprite::kBakedScale));
    const glm::ivec2 size = glm::clamp(glm::ivec2(wanted), 1, kLargestSprite);
    return {sprite.Name(), size.x, size.y};
}

Atlas::Region Atlas::Store(const Bitmap& framed) {
    // The newest page first, so that what appears together is drawn together.
    for (auto page = _pages.rbegin(); page != _pages.rend(); ++page) {
        if (const auto region = page->Store(framed)) return *region;
    }
    return AddPage(framed.size).Store(framed).value();
}

Atlas::Page& Atlas::AddPage(glm::ivec2 forPicture) {
    // One shelf step is for the white pixel's shelf, the other for rounding the picture's height
    // up to whole steps. This is why Store can count on the new page having room.
    const glm::ivec2 needed = forPicture + 2 * kShelfStep;
    const glm::ivec2 size = glm::any(glm::greaterThan(needed, kPageSize)) ? needed : kPageSize;
    // Regions point at the page's texture. A deque does not move its elements when one is added at
    // the end, so they stay valid.
    Page& page = _pages.emplace_back(Page{gl::Texture(size, gl::Texture::Format::Rgba)});
    constexpr std::uint32_t kWhite = 0xffffffff;
    page.texture.Update(*page.Reserve({1, 1}), {1, 1}, &kWhite);
    return page;
}

std::optional<Atlas::Region> Atlas::Page::Store(const Bitmap& framed) {
    const std::optional<glm::ivec2> corner = Reserve(framed.size);
    if (!corner) return std::nullopt;
    texture.Update(*corner, framed.size, framed.bytes.data());
    // Leaves the margin out. The bitmap's first row is its top, so the region's bottom takes the
    // larger v: a framed 32 by 32 picture at (0, 8) covers pixels 1 to 31 across and 9 to 39 down.
    const Vec2 topLeft = Vec2(*corner + 1) / Vec2(texture.Size());
    const Vec2 bottomRight = Vec2(*corner + framed.size - 1) / Vec2(texture.Size());
    return Region{&texture, {{topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y}}};
}

std::optional<glm::ivec2> Atlas::Page::Reserve(glm::ivec2 size) {
    const glm::ivec2 room = texture.Size();
    // Rounded up to whole steps, 33 to 40, so that pictures of similar height share a shelf.
    const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
    const bool canAddShelf = usedHeight + height <= room.y && size.x <= room.x;
    auto shelf = std::ranges::find_if(shelves, [&](const Shelf& row) {
        // While another shelf fits, only one of the very same height will do, which wastes no
        // space. On a full page any shelf that is tall enough serves.
        return (canAddShelf ? row.height == height : row.height >= height) && row.next.x + size.x <= room.x;
    });
    if (shelf == shelves.end()) {
        if (!canAddShelf) return std::nullopt;
        shelf = shelves.insert(shelves.end(), {{0, usedHeight}, height});
        usedHeight += height;
    }
    return std::exchange(shelf->next, shelf->next + glm::ivec2(size.x, 0));
}
