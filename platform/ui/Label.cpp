/*
 * Turns a label's text and style into a finished layout and caches it. Drawing and measuring each
 * keep a layout of their own, and Refresh rebuilds one only when an input differs from those
 * stored beside it, so no setter has to clear the caches.
 */
#include "platform/ui/Label.h"

#include "platform/ui/text/TextLayout.h"
#include "platform/ui/text/TextStyle.h"
#include "platform/ui/text/Unicode.h"

REGISTER(Label)

/// A layout with everything it was made from.
struct Label::Typeset {
    using Inputs = std::tuple<std::string, std::string, bool, bool, const Font*, TextLayout::Settings>;

    Inputs inputs;
    TextLayout layout;
};

void Label::SetText(std::string value) {
    if (value == text) return;
    text = std::move(value);
    InvalidateLayout();
}

std::string Label::PlainText() const {
    return Unicode::Encode(Styled().characters);
}

Color Label::ShownColor() const {
    // Alpha is left out of the comparison, so a white label that is half faded still takes the
    // style's colour.
    return color.WithAlpha(1) == kWhite ? Style().color * color : color;
}

float Label::OutlineWidth() const {
    return outline.value_or(Style().outline);
}

Color Label::OutlineColor() const {
    return outlineColor.value_or(Style().outlineColor);
}

const TextLayout& Label::LayoutIn(Vec2 room) const {
    return Refresh(_shown, room, shrink);
}

Vec2 Label::PreferredSize(float width) const {
    // Measured without shrinking, at the full font size, and rounded up so that the rectangle is
    // not a fraction too small for the text.
    return glm::ceil(Refresh(_measured, {width, 0}, false).Size());
}

const TextStyle& Label::Style() const {
    if (style) return *style;
    if (!_defaultStyle) _defaultStyle = Asset<TextStyle>("styles/body");
    return *_defaultStyle;
}

StyledText Label::Styled() const {
    const StyledText styled = markup ? StyledText::Parse(text) : StyledText::Plain(text);
    return upper ? styled.Upper() : styled;
}

const TextLayout& Label::Refresh(std::shared_ptr<const Typeset>& typeset, Vec2 room, bool mayShrink) const {
    const TextStyle& look = Style();
    const float fontSize = size.value_or(look.size);
    // The alignments are numbered row by row in threes: BottomLeft is 6 and gives {-1, -1}, Center
    // is 4 and gives {0, 0}.
    const int place = static_cast<int>(align);
    const TextLayout::Settings settings{.room = room,
                                        .size = fontSize,
                                        .minSize = mayShrink ? std::min(look.minSize, fontSize) : fontSize,
                                        .lineSpacing = look.lineSpacing,
                                        .wrap = wrap,
                                        .alignment = {place % 3 - 1, 1 - place / 3}};
    const Font* font = &*look.font;
    // The tie holds references, so checking an unchanged label copies no text. The font is
    // compared by its address.
    const auto inputs = std::tie(text, Unicode::Language(), markup, upper, font, settings);
    if (!typeset || typeset->inputs != inputs) {
        typeset = std::make_shared<Typeset>(Typeset{inputs, TextLayout(Styled(), *font, settings)});
    }
    return typeset->layout;
}
