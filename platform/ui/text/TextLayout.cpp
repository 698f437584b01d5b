/*
 * Sets a styled text in a rectangle. The constructor measures the text once with a LineBreaker,
 * calls Try at falling sizes until the lines fit or the smallest size is reached, lets words split
 * if one is still too wide, and finally has Place shape each line and position its glyphs. Each
 * Try overwrites the lines, the total size and the overflow flag, so the last one decides what
 * Place sees.
 */
#include "platform/ui/text/TextLayout.h"

#include <algorithm>
#include <limits>

#include "platform/ui/text/FontFace.h"

namespace {

/// Lines are centred on their capitals, which are about twice this many ems high in every face used.
constexpr float kHalfCapital = 0.355f;
/// Forgives rounding when a rectangle was sized to fit its text.
constexpr float kSlack = 0.5f;

float Limit(float side) {
    return side > 0 ? side + kSlack : std::numeric_limits<float>::infinity();
}

}  // namespace

TextLayout::TextLayout(const StyledText& text, const Font& font, const Settings& settings) : _settings(settings) {
    using Wrap = LineBreaker::Wrap;
    const LineBreaker breaker(text.characters, font);
    const Wrap wrap = settings.wrap ? Wrap::BetweenWords : Wrap::Never;
    std::vector<float> sizes = Try(text, breaker, settings.size, wrap);
    // From 26 down to a smallest size of 18 this makes at most eight further tries. The last step
    // is cut short to land exactly on the smallest size.
    while (_overflows && _fontSize > settings.minSize) {
        sizes = Try(text, breaker, std::max(_fontSize - 1, settings.minSize), wrap);
    }
    // With wrapping between words, a line is wider than the room only if a single word is.
    _splitsWords = settings.wrap && _size.x > Limit(settings.room.x);
    if (_splitsWords) sizes = Try(text, breaker, _fontSize, Wrap::Anywhere);
    Place(text, font, sizes);
}

std::vector<float> TextLayout::Try(const StyledText& text, const LineBreaker& breaker, float size,
                                   LineBreaker::Wrap wrap) {
    std::vector<float> sizes(text.characters.size() + 1, size);
    for (std::size_t i = 0; i < text.looks.size(); ++i) {
        if (const auto own = text.looks[i].size) {
            // A character's own size shrinks in proportion, but not below the smallest size, or
            // below itself if it began smaller. At 18 instead of 26, with 18 as the smallest, 52
            // becomes 36, 20 stops at 18 and 10 stays 10.
            sizes[i] = std::max(*own * size / _settings.size, std::min(*own, _settings.minSize));
        }
    }
    _fontSize = size;
    // Even an empty text gives one line, so the first and last line used below exist.
    _lines = breaker.Break(sizes, Limit(_settings.room.x), wrap);
    _size = {0, 0};
    for (const TextLine& line : _lines)
        _size = {std::max(_size.x, line.width), _size.y + line.size * _settings.lineSpacing};
    // The gap above the first line and below the last may stick out.
    const float gap = (_settings.lineSpacing - 1) * (_lines.front().size + _lines.back().size) / 2;
    // One line of size 20 with a spacing of 1.2 takes 24, but only 20 is held against the height
    // of the room.
    _overflows = _size.x > Limit(_settings.room.x) || _size.y - gap > Limit(_settings.room.y);
    return sizes;
}

void TextLayout::Place(const StyledText& text, const Font& font, std::span<const float> sizes) {
    const Vec2 room = _settings.room, alignment = _settings.alignment;
    // Alignment 1 puts the top at half the room's height, 0 centres the lines, and -1 rests their
    // bottom on the lower edge.
    float top = (_size.y + (room.y - _size.y) * alignment.y) / 2;
    for (const TextLine& line : _lines) {
        const std::u32string_view characters =
            std::u32string_view(text.characters).substr(line.begin, line.end - line.begin);
        const float height = line.size * _settings.lineSpacing;
        // The text as a whole stays at the left, beside what it describes, but its lines start where they are read
        // from.
        const float indent = line.rightToLeft && alignment.x < 0 ? _size.x - line.width : 0;
        // In a room of 100, a line of 60 starts at -50, -30 or -10 for alignment -1, 0 or 1.
        Vec2 pen(((room.x - line.width) * alignment.x - line.width) / 2 + indent,
                 top - height / 2 - line.size * kHalfCapital);
        // Each line is shaped anew, because the order and joining of its glyphs depend on where it
        // ends.
        for (ShapedGlyph shape : font.Shape(characters, line.rightToLeft)) {
            // Counted from the start of the line until now; the sizes and looks below are indexed
            // by the whole text.
            shape.character += line.begin;
            const float size = sizes[shape.character];
            if (shape.index == 0) _missing.push_back(text.characters[shape.character]);
            _glyphs.push_back({shape, pen + shape.offset * size, size, text.looks[shape.character].color});
            pen.x += shape.advance * size;
        }
        top -= height;
    }
}

std::optional<Box2> TextLayout::Ink() const {
    std::optional<Box2> all;
    for (const Glyph& glyph : _glyphs) {
        const Box2 ems = glyph.shape.face->InkOf(glyph.shape.index);
        // A blank has no shape, and its empty box would stretch the result to its pen.
        if (ems.min == ems.max) continue;
        const Box2 ink{glyph.pen + ems.min * glyph.size, glyph.pen + ems.max * glyph.size};
        all = all ? Box2{glm::min(all->min, ink.min), glm::max(all->max, ink.max)} : ink;
    }
    return all;
}
