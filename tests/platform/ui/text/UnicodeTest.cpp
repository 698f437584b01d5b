/*
 * Tests the text rules that depend on language or on Unicode: casing, sorting, decoding and line
 * breaks.
 */
#include <gmock/gmock.h>

#include "platform/ui/text/Unicode.h"

TEST(Unicode, CaseAndOrderFollowTheLanguage) {
    Unicode::SetLanguage("tr");
    EXPECT_EQ(Unicode::ToUpper("ileri"), "İLERİ");
    Unicode::SetLanguage("en");
    EXPECT_EQ(Unicode::ToUpper("ileri, Straße, волна"), "ILERI, STRASSE, ВОЛНА");
    EXPECT_LT(Unicode::Compare("éclair", "Fig"), 0);
}

TEST(Unicode, MalformedBytesAreReplaced) {
    EXPECT_EQ(Unicode::Decode("a\xff😀"), U"a\uFFFD😀");
}

TEST(Unicode, LinesBreakBetweenWordsAndNotBeforeClosingPunctuation) {
    // Positions count characters, and the end of the text is included. The emoji is one character,
    // so the first break is at 1.
    EXPECT_THAT(Unicode::LineBreaks(U"😀a to b"), testing::ElementsAre(1, 3, 6, 7));
    EXPECT_THAT(Unicode::LineBreaks(U"勝利。城"), testing::ElementsAre(1, 3, 4));
    EXPECT_THAT(Unicode::LineBreaks(U"오늘의 보상"), testing::ElementsAre(4, 6));
    // No break falls around the arrow, at 5 or 7.
    EXPECT_THAT(Unicode::LineBreaks(U"by 2 ► 3 s"), testing::ElementsAre(3, 9, 10));
}
