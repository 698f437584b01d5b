#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/data/Asset.h"
#include "platform/ui/Graphic.h"

class TextLayout;
struct StyledText;
struct TextStyle;

/// Text in a rectangle. Nothing is shaped until it is drawn or measured, so hidden labels are free to change.
class Label : public Graphic {
public:
    enum class Align { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

    /// Write it with SetText, which also tells a rectangle that fits itself to the text.
    std::string text;
    /// "styles/body" when not set. Its colour shows while the label's own is white.
    Asset<TextStyle> style;
    /// These replace the style's.
    std::optional<float> size;
    std::optional<float> outline;
    std::optional<Color> outlineColor;
    Align align = Align::Center;
    bool wrap = true;
    /// Down to the style's smallest size, when the text does not fit.
    bool shrink = true;
    /// Turn it off for text that the player wrote.
    bool markup = true;
    bool upper = false;

    void SetText(std::string value);
    /// What the player reads: without markup, and in upper case if asked.
    std::string PlainText() const;

    Color ShownColor() const;
    float OutlineWidth() const;
    Color OutlineColor() const;

    /// The text set in a rectangle of this size, with its overflow, missing glyphs, ink and carets. The result holds
    /// until the next call.
    const TextLayout& LayoutIn(Vec2 room) const;
    Vec2 PreferredSize(float width) const override;
    void OnFieldsChanged() override { InvalidateLayout(); }

    DESCRIBE(Label, BASE(Graphic), FIELDS(text, style, size, outline, outlineColor, align, wrap, shrink, markup, upper),
             METHODS(SetText))

private:
    struct Typeset;

    const TextStyle& Style() const;
    StyledText Styled() const;
    const TextLayout& Refresh(std::shared_ptr<const Typeset>& typeset, Vec2 room, bool mayShrink) const;

    mutable std::shared_ptr<const Typeset> _shown;
    mutable std::shared_ptr<const Typeset> _measured;
    mutable Asset<TextStyle> _defaultStyle;
};
