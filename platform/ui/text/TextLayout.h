#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/ui/text/LineBreaker.h"
#include "platform/ui/text/StyledText.h"

/// A text set in a rectangle: every glyph with its place and size. Places count from the rectangle's centre, Y up.
class TextLayout {
public:
    struct Settings {
        /// A side of 0 sets no limit.
        Vec2 room;
        float size = 24;
        /// Text too large for the room shrinks, but no further than this.
        float minSize = 24;
        /// From baseline to baseline, in ems.
        float lineSpacing = 1.2f;
        bool wrap = true;
        /// From (-1, -1), bottom left, to (1, 1), top right.
        Vec2 alignment;

        bool operator==(const Settings&) const = default;
    };

    struct Glyph {
        ShapedGlyph shape;
        /// On the baseline, at the glyph's left.
        Vec2 pen;
        float size;
        std::optional<Color> color;
    };

    TextLayout(const StyledText& text, const Font& font, const Settings& settings);

    const std::vector<Glyph>& Glyphs() const { return _glyphs; }
    int LineCount() const { return static_cast<int>(_lines.size()); }
    /// After shrinking.
    float FontSize() const { return _fontSize; }
    /// The room the lines take.
    Vec2 Size() const { return _size; }
    /// Too large for the room even at the smallest size.
    bool Overflows() const { return _overflows; }
    /// A word is wider than the room even at the smallest size, and goes on in the next line.
    bool SplitsWords() const { return _splitsWords; }
    /// The characters that no face has.
    const std::u32string& Missing() const { return _missing; }
    /// Around the shapes of the glyphs; empty when there are none.
    std::optional<Box2> Ink() const;

private:
    /// Breaks the lines at one size and returns the size of each character.
    std::vector<float> Try(const StyledText& text, const LineBreaker& breaker, float size, LineBreaker::Wrap wrap);
    void Place(const StyledText& text, const Font& font, std::span<const float> sizes);

    Settings _settings;
    std::vector<TextLine> _lines;
    std::vector<Glyph> _glyphs;
    std::u32string _missing;
    Vec2 _size;
    float _fontSize = 0;
    bool _overflows = false;
    bool _splitsWords = false;
};
