#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/data/Describe.h"

class FontFace;

/// A glyph of a shaped line. Lengths are ems.
struct ShapedGlyph {
    FontFace* face;
    /// 0 when no face has the character.
    unsigned index;
    /// The position in the line of the first character it stands for.
    int character;
    float advance;
    Vec2 offset;
    bool rightToLeft;
};

/// A typeface with the ones that fill in for the scripts it lacks.
class Font {
public:
    /// Installed fonts by their fontconfig names. Each character comes from the first that has it.
    std::vector<std::string> faces;
    /// Digits as tall as capitals, for a face whose default is the old style.
    bool liningDigits = false;

    /// The glyphs of one line from left to right, joined, kerned and reordered as its scripts require.
    std::vector<ShapedGlyph> Shape(std::u32string_view line, bool rightToLeft) const;

    DESCRIBE(Font, FIELDS(faces, liningDigits))

private:
    FontFace* FaceFor(char32_t character, FontFace* previous) const;
    std::vector<ShapedGlyph> ShapeAnew(std::u32string_view line, bool rightToLeft) const;
};
