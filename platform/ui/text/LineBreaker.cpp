/*
 * Splits a text into paragraphs at its newlines and each paragraph into lines that fit a width.
 * The constructor shapes every paragraph once and stores the advances in ems; Break then only
 * multiplies them by the sizes it is given, so it can be called repeatedly while a size is sought.
 * The text is viewed, not copied, and must outlive the breaker.
 */
#include "platform/ui/text/LineBreaker.h"

#include <algorithm>
#include <utility>

#include "platform/ui/text/Unicode.h"

LineBreaker::LineBreaker(std::u32string_view text, const Font& font) : _text(text), _advances(text.size()) {
    // Running up to and including the end gives a text that closes with a newline one more, empty
    // paragraph.
    for (std::size_t begin = 0; begin <= text.size();) {
        const std::size_t end = std::min(text.find(U'\n', begin), text.size());
        const std::u32string_view paragraph = text.substr(begin, end - begin);
        const bool rightToLeft = Unicode::IsRightToLeft(paragraph);
        for (const ShapedGlyph& glyph : font.Shape(paragraph, rightToLeft)) {
            // Several glyphs of one character add up, while the later characters of a ligature
            // keep 0.
            _advances[begin + glyph.character] += glyph.advance;
        }
        _paragraphs.push_back({static_cast<int>(begin), static_cast<int>(end), rightToLeft});
        begin = end + 1;
    }
}

std::vector<TextLine> LineBreaker::Break(std::span<const float> sizes, float width, Wrap wrap) const {
    std::vector<TextLine> lines;
    for (const Paragraph& paragraph : _paragraphs) {
        int begin = paragraph.begin;
        // Runs at least once, so an empty paragraph still takes a line.
        do {
            const int next = LineEnd(begin, paragraph.end, sizes, width, wrap);
            const bool wrapped = next < paragraph.end || (wrap != Wrap::Never && WidthOf(begin, next, sizes) > width);
            const int end = wrapped ? WithoutBlanks(begin, next) : next;
            // An empty line takes the size at its start, which for the end of the text is the
            // extra element of the sizes.
            const float size = std::ranges::max(sizes.subspan(begin, std::max(end - begin, 1)));
            lines.push_back({begin, end, WidthOf(begin, end, sizes), size, paragraph.rightToLeft});
            begin = next;
        } while (begin < paragraph.end);
    }
    return lines;
}

float LineBreaker::WidthOf(int begin, int end, std::span<const float> sizes) const {
    float width = 0;
    for (int i = begin; i < end; ++i) width += _advances[i] * sizes[i];
    return width;
}

int LineBreaker::WithoutBlanks(int begin, int end) const {
    while (end > begin && _text[end - 1] == U' ') --end;
    return end;
}

// Returns a position after the start unless the paragraph is empty, so Break moves on. Blanks at
// the end do not count against the width.
int LineBreaker::LineEnd(int begin, int end, std::span<const float> sizes, float width, Wrap wrap) const {
    const auto fits = [&](int until) { return WidthOf(begin, WithoutBlanks(begin, until), sizes) <= width; };
    if (wrap == Wrap::Never || begin == end || fits(end)) return end;

    if (_breaks.empty()) _breaks = Unicode::LineBreaks(_text);
    auto word = std::ranges::upper_bound(_breaks, begin);
    // The break after a newline lies one past the paragraph, hence the limit.
    int until = std::min(*word, end);
    if (fits(until)) {
        while (++word != _breaks.end() && *word < end && fits(*word)) until = *word;
    } else if (wrap == Wrap::Anywhere) {
        // A character without an advance is part of the glyph before it.
        const int wordEnd = std::exchange(until, begin + 1);
        while (until < wordEnd && (_advances[until] == 0 || fits(until + 1))) ++until;
    }
    return until;
}
