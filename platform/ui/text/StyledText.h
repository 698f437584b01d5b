#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Color.h"

/// Text with its markup resolved: the characters to show and the look of each.
struct StyledText {
    /// Where a look says nothing, the label's own colour and size hold.
    struct Look {
        std::optional<Color> color;
        std::optional<float> size;
    };

    /// Every character stands for itself.
    static StyledText Plain(std::string_view text);
    /// Understands `<color=NAME>` with a name from theme/colors, `<color=#rrggbb>` and `<size=N>`, with their closing
    /// tags. Anything else between angle brackets is shown as written.
    static StyledText Parse(std::string_view markup);

    StyledText Upper() const;

    std::u32string characters;
    /// One for each character.
    std::vector<Look> looks;

private:
    void Append(std::string_view text, const Look& look);
};
