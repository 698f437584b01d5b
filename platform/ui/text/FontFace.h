#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Math.h"

struct FT_FaceRec_;

/// How much of each pixel one glyph covers, top row first.
struct GlyphBitmap {
    glm::ivec2 size;
    /// From the pen to the top left corner, Y up.
    glm::ivec2 corner;
    std::vector<std::uint8_t> coverage;
};

/// One installed font file, opened once for the whole process.
class FontFace {
public:
    /// The face is this many of FreeType's 1/64 pixels high while it is set up for shaping.
    static constexpr int kShapingEm = 256 * 64;

    /// `pattern` is a fontconfig name such as "Noto Sans:bold". Null, with an error logged, when it is not installed.
    static FontFace* Find(const std::string& pattern);

    explicit FontFace(FT_FaceRec_* face) : _face(face) {}
    FontFace(const FontFace&) = delete;
    ~FontFace();

    /// 0 for a character it does not have.
    unsigned GlyphOf(char32_t character) const;
    /// In ems from the pen.
    Box2 InkOf(unsigned glyph);
    /// All lengths are pixels: the em, how far the shape is thickened on each side, and how far it is moved right.
    GlyphBitmap Rasterise(unsigned glyph, float size, float outline, float shift);
    FT_FaceRec_* ForShaping();

private:
    void SetEm(int em);

    FT_FaceRec_* _face;
    int _em = 0;
};
