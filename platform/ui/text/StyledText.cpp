/*
 * Resolves markup into characters and a parallel list of looks. Parse cuts the text at each tag,
 * appends what stands before it with the look then in force, and lets OpenTags update that look.
 * Append is the one place where characters are added, which keeps both lists the same length, as
 * the layout relies on when it indexes them together.
 */
#include "platform/ui/text/StyledText.h"

#include "platform/data/Assets.h"
#include "platform/data/Codec.h"
#include "platform/ui/text/Unicode.h"

namespace {

constexpr float kLargestSize = 400;

// An empty result makes the caller show the tag as plain text.
std::optional<Color> ParseColor(std::string_view value) {
    if (value.starts_with('#')) return Color::FromHex(value);
    const Data named = Assets::Load("theme/colors")[value];
    return named ? std::optional(Decode<Color>(named)) : std::nullopt;
}

/// The tags that are open at one point of a text.
class OpenTags {
public:
    /// `tag` is what stands between the brackets. False when it is not markup.
    bool Apply(std::string_view tag) {
        constexpr std::string_view kColor = "color=", kSize = "size=";
        if (tag == "/color") return Close(_colors);
        if (tag == "/size") return Close(_sizes);
        if (tag.starts_with(kColor)) {
            const auto color = ParseColor(tag.substr(kColor.size()));
            if (color) _colors.push_back(*color);
            return color.has_value();
        }
        if (!tag.starts_with(kSize)) return false;
        // Text that is not a number becomes 0 and is turned down by the range check below.
        const float size = ParseNumber<float>(tag.substr(kSize.size())).value_or(0);
        if (size < 1 || size > kLargestSize) return false;
        _sizes.push_back(size);
        return true;
    }

    StyledText::Look Look() const {
        StyledText::Look look;
        if (!_colors.empty()) look.color = _colors.back();
        if (!_sizes.empty()) look.size = _sizes.back();
        return look;
    }

private:
    // A closing tag with nothing to close is still markup and disappears from the text. Colours
    // and sizes have separate stacks, so they may be closed in either order.
    template <class T>
    static bool Close(std::vector<T>& open) {
        if (!open.empty()) open.pop_back();
        return true;
    }

    std::vector<Color> _colors;
    std::vector<float> _sizes;
};

}  // namespace

StyledText StyledText::Plain(std::string_view text) {
    StyledText result;
    result.Append(text, {});
    return result;
}

StyledText StyledText::Parse(std::string_view markup) {
    StyledText result;
    OpenTags tags;
    while (true) {
        const std::size_t open = markup.find('<');
        const std::size_t close = markup.find('>', open);
        // Also ends the loop when there is no opening bracket, because a search that starts at
        // npos finds nothing.
        if (close == markup.npos) break;
        result.Append(markup.substr(0, open), tags.Look());
        const bool isTag = tags.Apply(markup.substr(open + 1, close - open - 1));
        // Only the bracket itself is shown and the scan resumes right behind it, so a real tag
        // further on is still found. In "a < b" followed by a size tag, the first bracket pairs
        // with the end of that tag and fails, then the tag is read on the next round.
        if (!isTag) result.Append("<", tags.Look());
        markup.remove_prefix((isTag ? close : open) + 1);
    }
    result.Append(markup, tags.Look());
    return result;
}

StyledText StyledText::Upper() const {
    StyledText result;
    // One by one, because a letter may become two and each must keep its look.
    for (std::size_t i = 0; i < characters.size(); ++i) {
        result.Append(Unicode::ToUpper(Unicode::Encode({&characters[i], 1})), looks[i]);
    }
    return result;
}

void StyledText::Append(std::string_view text, const Look& look) {
    characters += Unicode::Decode(text);
    // Resizing fills in only the new places, so earlier characters keep their looks.
    looks.resize(characters.size(), look);
}
