/*
 * Finds installed fonts through fontconfig and draws their glyphs with FreeType. Find opens a face
 * on first request and keeps it in a process-wide store that owns it, so callers hold plain
 * pointers. One FreeType face serves both shaping and drawing, which need different sizes;
 * ForShaping and Rasterise therefore each set the size they need through SetEm before using it.
 */
#include "platform/ui/text/FontFace.h"

#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>

#include <map>
#include <memory>
#include <utility>

#include "platform/core/Log.h"

namespace {

using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;

/// The font libraries and every face opened through them.
struct Installed {
    Installed() { FT_Init_FreeType(&library); }
    ~Installed() {
        // The faces must go first: their destructors call FT_Done_Face, which needs the library
        // still alive.
        faces.clear();
        FT_Done_FreeType(library);
        FcConfigDestroy(config);
    }

    FcConfig* config = FcInitLoadConfigAndFonts();
    FT_Library library = nullptr;
    std::map<std::string, std::unique_ptr<FontFace>> faces;
};

Installed& Fonts() {
    static Installed fonts;
    return fonts;
}

// FreeType counts in 1/64 pixels, so 1.5 becomes 96.
int ToFixed(float pixels) {
    return static_cast<int>(std::lround(pixels * 64));
}

// The text belongs to the pattern and is valid only as long as it lives. A null pattern or an
// absent property gives an empty string.
const FcChar8* TextOf(const Pattern& pattern, const char* property) {
    FcChar8* text = nullptr;
    const bool found = pattern && FcPatternGetString(pattern.get(), property, 0, &text) == FcResultMatch;
    return found ? text : reinterpret_cast<const FcChar8*>("");
}

// Fontconfig offers a substitute for a family it lacks, so the family of the match is compared
// with the one asked for, and a different one counts as not installed.
std::unique_ptr<FontFace> Open(const std::string& name) {
    const Pattern wanted(FcNameParse(reinterpret_cast<const FcChar8*>(name.c_str())), FcPatternDestroy);
    if (!wanted) return nullptr;
    FcDefaultSubstitute(wanted.get());
    FcResult result;
    const Pattern match(FcFontMatch(Fonts().config, wanted.get(), &result), FcPatternDestroy);
    // There is always a best match, however poor.
    if (!match || FcStrCmpIgnoreCase(TextOf(match, FC_FAMILY), TextOf(wanted, FC_FAMILY)) != 0) return nullptr;

    int index = 0;
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &index);
    FT_Face face = nullptr;
    if (FT_New_Face(Fonts().library, reinterpret_cast<const char*>(TextOf(match, FC_FILE)), index, &face))
        return nullptr;
    return std::make_unique<FontFace>(face);
}

// Replaces the glyph with its outer border, filled, so the result is the whole letter grown by
// this much and not a ring. If no stroker can be made, the glyph stays as it was.
void Thicken(FT_Glyph& glyph, float pixels) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(Fonts().library, &stroker)) return;
    FT_Stroker_Set(stroker, ToFixed(pixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
    FT_Stroker_Done(stroker);
}

GlyphBitmap Copy(const FT_BitmapGlyphRec& drawn) {
    GlyphBitmap result{{drawn.bitmap.width, drawn.bitmap.rows}, {drawn.left, drawn.top}};
    for (int y = 0; y < result.size.y; ++y) {
        // Rows may be padded, so the start of each is found by the pitch and only the width is
        // copied.
        const unsigned char* row = drawn.bitmap.buffer + y * drawn.bitmap.pitch;
        result.coverage.insert(result.coverage.end(), row, row + result.size.x);
    }
    return result;
}

}  // namespace

FontFace* FontFace::Find(const std::string& pattern) {
    // The entry is made before the font is opened and stays null on failure, so a missing font is
    // searched for and logged only once.
    const auto [entry, isNew] = Fonts().faces.try_emplace(pattern);
    if (isNew) {
        entry->second = Open(pattern);
        if (!entry->second) Log::Error("The font \"{}\" is not installed", pattern);
    }
    return entry->second.get();
}

FontFace::~FontFace() {
    FT_Done_Face(_face);
}

unsigned FontFace::GlyphOf(char32_t character) const {
    return FT_Get_Char_Index(_face, character);
}

// Works in the font's own units and so does not depend on the current size. With 1000 units to the
// em, a top at 700 and a height of 710 put the bottom at -0.01.
Box2 FontFace::InkOf(unsigned glyph) {
    if (FT_Load_Glyph(_face, glyph, FT_LOAD_NO_SCALE)) return {};
    const FT_Glyph_Metrics& metrics = _face->glyph->metrics;
    const Vec2 corner(metrics.horiBearingX, metrics.horiBearingY - metrics.height);
    const float em = _face->units_per_EM;
    return {corner / em, (corner + Vec2(metrics.width, metrics.height)) / em};
}

GlyphBitmap FontFace::Rasterise(unsigned glyph, float size, float outline, float shift) {
    SetEm(ToFixed(size));
    FT_Glyph shape = nullptr;
    // Light hinting sharpens only horizontal edges, so the shaped advances still hold.
    if (FT_Load_Glyph(_face, glyph, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) || FT_Get_Glyph(_face->glyph, &shape)) {
        return {};
    }
    if (outline > 0) Thicken(shape, outline);
    const FT_Vector origin{ToFixed(shift), 0};
    GlyphBitmap result;
    // On success the bitmap replaces the outline, which is freed; on failure the outline remains.
    // Either way one glyph is left to release below.
    if (!FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, &origin, true)) {
        result = Copy(*reinterpret_cast<FT_BitmapGlyph>(shape));
    }
    FT_Done_Glyph(shape);
    return result;
}

FT_FaceRec_* FontFace::ForShaping() {
    SetEm(kShapingEm);
    return _face;
}

void FontFace::SetEm(int em) {
    // Skips the call when the size is unchanged, which holds only while every change of size goes
    // through here. A resolution of 0 means 72 dpi, where a point is a pixel.
    if (std::exchange(_em, em) != em) FT_Set_Char_Size(_face, 0, em, 0, 0);
}
