/*
 * Turns one line of text into glyphs measured in ems, in the order they are drawn. Shape looks the
 * line up among those already shaped and hands a new one to ShapeAnew, which asks FaceFor for the
 * face of each character, lets raqm lay the line out, and then works out directions and turns
 * pointers. Since nothing here depends on the size of the text, a layout can try several sizes on
 * the same shaped glyphs.
 */
#include "platform/ui/text/Font.h"

#include <raqm.h>

#include <map>
#include <memory>
#include <tuple>

#include "platform/ui/text/FontFace.h"
#include "platform/ui/text/Unicode.h"

namespace {

// Reaching this count empties the whole store, which bounds memory without tracking which lines
// are still in use.
constexpr std::size_t kRememberedLines = 4096;
constexpr char32_t kPointerRight = U'►';
constexpr char32_t kPointerLeft = U'◄';

/// raqm gives the glyphs in visual order without their direction, which shows in how their characters run.
void FindDirections(std::vector<ShapedGlyph>& glyphs, bool lineIsRightToLeft) {
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        const int here = glyphs[i].character;
        const int fromLeft = i > 0 ? here - glyphs[i - 1].character : 0;
        const int toRight = i + 1 < glyphs.size() ? glyphs[i + 1].character - here : 0;
        const bool rises = fromLeft == 1 || toRight == 1;
        const bool falls = fromLeft == -1 || toRight == -1;
        // Characters 0 1 4 3 2 show a right-to-left stretch at the end: 4 is followed by 3 and
        // falls, while 1 follows 0 and rises. A lone glyph, or one whose neighbours disagree,
        // takes the direction of the line.
        glyphs[i].rightToLeft = rises == falls ? lineIsRightToLeft : falls;
    }
}

/// Unicode mirrors brackets but not pointers, which must still lead from the old value to the new one.
void MirrorPointers(std::vector<ShapedGlyph>& glyphs, std::u32string_view line) {
    for (ShapedGlyph& glyph : glyphs) {
        if (glyph.rightToLeft && line[glyph.character] == kPointerRight)
            glyph.index = glyph.face->GlyphOf(kPointerLeft);
    }
}

}  // namespace

std::vector<ShapedGlyph> Font::Shape(std::u32string_view line, bool rightToLeft) const {
    using Key = std::tuple<std::u32string, bool, std::string, std::vector<std::string>>;
    static std::map<Key, std::vector<ShapedGlyph>> remembered;
    // Cleared before the insertion, so the entry returned below is not lost with the rest.
    if (remembered.size() >= kRememberedLines) remembered.clear();
    // The language is part of the key because raqm shapes by it.
    const auto [entry, isNew] = remembered.try_emplace(Key(line, rightToLeft, Unicode::Language(), faces));
    if (isNew) entry->second = ShapeAnew(line, rightToLeft);
    return entry->second;
}

// Keeps characters in one run where possible, since a mark can only be placed on its base when
// both are shaped with the same face. When no face has the character, the first one that opened is
// returned and the glyph index becomes 0; null means that none opened.
FontFace* Font::FaceFor(char32_t character, FontFace* previous) const {
    const bool staysInRun = character == U' ' || Unicode::IsMark(character);
    if (previous && (Unicode::IsInvisible(character) || (staysInRun && previous->GlyphOf(character)))) return previous;
    FontFace* first = nullptr;
    for (const std::string& name : faces) {
        FontFace* face = FontFace::Find(name);
        if (face && face->GlyphOf(character)) return face;
        if (!first) first = face;
    }
    return first;
}

std::vector<ShapedGlyph> Font::ShapeAnew(std::u32string_view line, bool rightToLeft) const {
    if (line.empty()) return {};
    const std::unique_ptr<raqm_t, decltype(&raqm_destroy)> shaper(raqm_create(), raqm_destroy);
    const std::vector<std::uint32_t> characters(line.begin(), line.end());
    raqm_set_text(shaper.get(), characters.data(), characters.size());
    raqm_set_par_direction(shaper.get(), rightToLeft ? RAQM_DIRECTION_RTL : RAQM_DIRECTION_LTR);
    raqm_set_language(shaper.get(), Unicode::Language().c_str(), 0, line.size());
    raqm_set_freetype_load_flags(shaper.get(), FT_LOAD_NO_HINTING);
    // Asked for only where it shows, since the library loses a few bytes each time.
    if (liningDigits && line.find_first_of(U"0123456789") != std::u32string_view::npos) {
        raqm_add_font_feature(shaper.get(), "lnum", -1);
    }

    // Runs parallel to the characters of the line, so a glyph's cluster finds its face here.
    std::vector<FontFace*> faceOf;
    for (char32_t character : line) {
        FontFace* face = FaceFor(character, faceOf.empty() ? nullptr : faceOf.back());
        if (!face) return {};
        raqm_set_freetype_face_range(shaper.get(), face->ForShaping(), faceOf.size(), 1);
        faceOf.push_back(face);
    }
    if (!raqm_layout(shaper.get())) return {};

    std::size_t count = 0;
    const raqm_glyph_t* shaped = raqm_get_glyphs(shaper.get(), &count);
    constexpr float kEm = FontFace::kShapingEm;
    std::vector<ShapedGlyph> glyphs;
    for (const raqm_glyph_t& glyph : std::span(shaped, count)) {
        // An invisible character that the face lacks would otherwise appear as a missing glyph.
        if (glyph.index == 0 && Unicode::IsInvisible(line[glyph.cluster])) continue;
        glyphs.push_back({faceOf[glyph.cluster], glyph.index, static_cast<int>(glyph.cluster), glyph.x_advance / kEm,
                          Vec2(glyph.x_offset, glyph.y_offset) / kEm});
    }
    // Must come before MirrorPointers, which reads the directions set here.
    FindDirections(glyphs, rightToLeft);
    MirrorPointers(glyphs, line);
    return glyphs;
}
