#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Bitmap.h"
#include "platform/render/gl/Texture.h"

class FontFace;
class Sprite;

/// Keeps sprites and glyphs on shared textures, each made on first use at the size it is drawn.
class Atlas {
public:
    /// Where one picture lies. `uv.min` is its bottom left corner.
    struct Region {
        const gl::Texture* page = nullptr;
        Box2 uv;
    };

    struct Glyph {
        Region region;
        /// In pixels from the pen.
        Box2 box;
    };

    /// The next of a short series of values at or above `value`, so that a growing thing needs few pictures.
    static float StepAbove(float value);

    /// `scale` is pixels to an interface unit.
    const Region& Find(const Sprite& sprite, float scale);
    /// Bakes the picture that Find would store, unless it is stored, and keeps it for Find.
    void Prepare(const Sprite& sprite, float scale);
    /// The arguments are those of FontFace::Rasterise, and are rounded to quarter pixels.
    const Glyph& Find(FontFace& face, unsigned glyph, float size, float outline, float shift);

    /// Call between frames: starts afresh once too much has gathered.
    void Trim(Vec2 screenSize);

private:
    /// A row of pictures of about one height.
    struct Shelf {
        glm::ivec2 next;
        int height;
    };

    struct Page {
        gl::Texture texture;
        std::vector<Shelf> shelves;
        int usedHeight = 0;

        std::optional<Region> Store(const Bitmap& framed);
        std::optional<glm::ivec2> Reserve(glm::ivec2 size);
    };

    using SpriteKey = std::tuple<std::string, int, int>;

    static SpriteKey KeyOf(const Sprite& sprite, float scale);
    /// `framed` has a margin of one pixel, for the filter to read.
    Region Store(const Bitmap& framed);
    /// A picture too large for the usual page gets one cut to its size.
    Page& AddPage(glm::ivec2 forPicture);

    std::deque<Page> _pages;
    /// What the first frame since it started afresh has taken.
    float _firstViewPixels = 0;
    std::map<SpriteKey, Region> _sprites;
    /// Prepared and not yet stored; they outlast a fresh start.
    std::map<SpriteKey, Bitmap> _ready;
    std::map<std::tuple<const FontFace*, unsigned, int, int, int>, Glyph> _glyphs;
};
