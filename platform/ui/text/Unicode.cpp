/*
 * Wraps ICU for the text code: conversion between UTF-8 and UTF-32, case, comparison, line breaks
 * and character classes. Case, comparison and line breaks follow one process-wide language, which
 * SetLanguage replaces together with the rules loaded for it. ICU works in UTF-16, so text is
 * converted on the way in and positions are converted back to whole characters on the way out.
 */
#include "platform/ui/text/Unicode.h"

#include <unicode/brkiter.h>
#include <unicode/coll.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <memory>

namespace {

/// The rules of one language; the costly ones are loaded on first use.
struct Rules {
    std::string tag = "en";
    icu::Locale locale{"en"};
    std::unique_ptr<icu::Collator> collator;
    std::unique_ptr<icu::BreakIterator> lineBreaks;
};

Rules& Current() {
    static Rules rules;
    return rules;
}

// Malformed UTF-8 does not fail; ICU puts replacement characters in its place.
icu::UnicodeString ToIcu(std::string_view text) {
    return icu::UnicodeString::fromUTF8({text.data(), static_cast<int>(text.size())});
}

icu::UnicodeString ToIcu(std::u32string_view text) {
    icu::UnicodeString result;
    for (char32_t character : text) result.append(static_cast<UChar32>(character));
    return result;
}

std::string FromIcu(const icu::UnicodeString& text) {
    std::string result;
    return text.toUTF8String(result);
}

/// ICU lets a line end after any Korean syllable, but Korean interfaces keep their words whole.
bool SplitsKoreanWord(std::u32string_view text, std::size_t position) {
    const auto isSyllable = [](char32_t c) { return ublock_getCode(c) == UBLOCK_HANGUL_SYLLABLES; };
    // The position must be above 0, since the character before it is read. A break between two
    // syllables is refused, while one after a space stays.
    return position < text.size() && isSyllable(text[position]) && u_isalnum(text[position - 1]);
}

/// "20 ► 22" is read as one thing.
bool SplitsChange(std::u32string_view text, std::size_t position) {
    // Refuses the breaks on both sides of the pointer: in "20 ► 22" those at 3 and 5.
    return position < text.size() && (text[position] == U'►' || text.substr(0, position).ends_with(U"► "));
}

}  // namespace

void Unicode::SetLanguage(std::string_view tag) {
    if (tag == Current().tag) return;
    const std::string name(tag);
    // Assigning a whole new set also drops the old collator and break iterator, which belong to
    // the previous language; the next use creates them again.
    Current() = {name, icu::Locale(name.c_str())};
}

const std::string& Unicode::Language() {
    return Current().tag;
}

std::u32string Unicode::Decode(std::string_view text) {
    const icu::UnicodeString wide = ToIcu(text);
    std::u32string result;
    // A character outside the basic plane fills two UTF-16 units, so the index moves by whole
    // characters.
    for (int i = 0; i < wide.length(); i = wide.moveIndex32(i, 1)) result.push_back(wide.char32At(i));
    return result;
}

std::string Unicode::Encode(std::u32string_view text) {
    return FromIcu(ToIcu(text));
}

std::string Unicode::ToUpper(std::string_view text) {
    return FromIcu(ToIcu(text).toUpper(Current().locale));
}

std::string Unicode::ToLower(std::string_view text) {
    return FromIcu(ToIcu(text).toLower(Current().locale));
}

int Unicode::Compare(std::string_view a, std::string_view b) {
    Rules& rules = Current();
    UErrorCode status = U_ZERO_ERROR;
    if (!rules.collator) rules.collator.reset(icu::Collator::createInstance(rules.locale, status));
    // Without a collator the order falls back to that of the bytes.
    return rules.collator ? rules.collator->compare(ToIcu(a), ToIcu(b), status) : a.compare(b);
}

// Gives rising positions, each the index of the character that would begin the next line. For a
// text that is not empty the last one is its length, since neither filter below refuses the end;
// LineBreaker relies on this when it looks for the next break.
std::vector<int> Unicode::LineBreaks(std::u32string_view text) {
    Rules& rules = Current();
    UErrorCode status = U_ZERO_ERROR;
    if (!rules.lineBreaks) rules.lineBreaks.reset(icu::BreakIterator::createLineInstance(rules.locale, status));
    // Without rules the only break is the end, so words are not wrapped.
    if (!rules.lineBreaks) return {static_cast<int>(text.size())};

    // The iterator refers to this string instead of copying it, so it has to live through the
    // loop.
    const icu::UnicodeString wide = ToIcu(text);
    rules.lineBreaks->setText(wide);
    std::vector<int> breaks;
    for (int at = rules.lineBreaks->next(); at != icu::BreakIterator::DONE; at = rules.lineBreaks->next()) {
        // ICU counts UTF-16 units: after an emoji and a space it reports 3, which is character 2.
        const int position = wide.countChar32(0, at);
        if (!SplitsKoreanWord(text, position) && !SplitsChange(text, position)) breaks.push_back(position);
    }
    return breaks;
}

// The first character with a strong direction decides. Digits, blanks and punctuation are passed
// over, and a text with nothing else reads left to right.
bool Unicode::IsRightToLeft(std::u32string_view text) {
    for (char32_t character : text) {
        const UCharDirection direction = u_charDirection(character);
        if (direction == U_LEFT_TO_RIGHT) return false;
        if (direction == U_RIGHT_TO_LEFT || direction == U_RIGHT_TO_LEFT_ARABIC) return true;
    }
    return false;
}

bool Unicode::IsMark(char32_t character) {
    // Joiners count as marks because they shape the letters beside them and should stay in the
    // same face.
    return (U_GET_GC_MASK(character) & U_GC_M_MASK) || u_hasBinaryProperty(character, UCHAR_JOIN_CONTROL);
}

// Covers control characters and those that Unicode lets a renderer ignore, such as the soft
// hyphen.
bool Unicode::IsInvisible(char32_t character) {
    return u_charType(character) == U_CONTROL_CHAR ||
           u_hasBinaryProperty(character, UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}
