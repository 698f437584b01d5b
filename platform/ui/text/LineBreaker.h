#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "platform/ui/text/Font.h"

/// A stretch of a text that stands on one line, without the blanks at which it was wrapped.
struct TextLine {
    int begin;
    int end;
    float width;
    /// Of its largest character.
    float size;
    bool rightToLeft;
};

/// Measures a text once, and then tells cheaply where its lines end at any size and width.
class LineBreaker {
public:
    enum class Wrap { Never, BetweenWords, Anywhere };

    LineBreaker(std::u32string_view text, const Font& font);

    /// `sizes` holds the size of each character and one more, for an empty last line.
    std::vector<TextLine> Break(std::span<const float> sizes, float width, Wrap wrap) const;

private:
    struct Paragraph {
        int begin;
        int end;
        bool rightToLeft;
    };

    float WidthOf(int begin, int end, std::span<const float> sizes) const;
    int WithoutBlanks(int begin, int end) const;
    int LineEnd(int begin, int end, std::span<const float> sizes, float width, Wrap wrap) const;

    std::u32string_view _text;
    std::vector<Paragraph> _paragraphs;
    /// In ems, for each character.
    std::vector<float> _advances;
    /// Found only when a line turns out too long.
    mutable std::vector<int> _breaks;
};
