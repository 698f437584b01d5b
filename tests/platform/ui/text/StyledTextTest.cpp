/*
 * Tests that styled text turns its tags into one look per character, and that broken markup is
 * handled without an error.
 */
#include <gtest/gtest.h>

#include "platform/data/Codec.h"
#include "platform/ui/text/StyledText.h"

TEST(StyledText, TagsNestAndSurviveUpperCasing) {
    const StyledText text =
        StyledText::Parse("ß<color=grey><size=20>b<color=#ff0000>c</color>d</size></color>e").Upper();
    // Upper-casing turns ß into two letters, so the looks must shift along with the characters
    // after it.
    ASSERT_EQ(text.characters, U"SSBCDE");
    const Color grey = Decode<Color>("grey");
    const std::optional<Color> colors[] = {{}, {}, grey, kRed, grey, {}};
    const std::optional<float> sizes[] = {{}, {}, 20, 20, 20, {}};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(text.looks[i].color, colors[i]) << i;
        EXPECT_EQ(text.looks[i].size, sizes[i]) << i;
    }
}

TEST(StyledText, WhatIsNotMarkupIsShownAsWritten) {
    // Bad values and unfinished tags stay visible, a stray closing tag vanishes, and an unclosed
    // valid one is accepted.
    const std::pair<const char*, std::u32string> cases[] = {
        {"1 < 2 <color=lime>ok</color>", U"1 < 2 ok"},
        {"<b>x<color=nothing>", U"<b>x<color=nothing>"},
        {"<size=0><size=99999><size=>", U"<size=0><size=99999><size=>"},
        {"a</color>b<color=lime", U"ab<color=lime"},
    };
    for (const auto& [markup, shown] : cases) EXPECT_EQ(StyledText::Parse(markup).characters, shown) << markup;
}
