/*
 * Tests how marked-up text becomes placed glyphs: font coverage, right-to-left order, letter forms
 * by language, line breaking, shrinking and alignment. Most tests build a layout through Set and
 * read its glyphs, lines or ink. Positions are measured from the middle of the room, with y
 * pointing up. The language is a global setting, so a test that changes it must put it back.
 */
#include <algorithm>
#include <set>

#include "platform/data/Asset.h"
#include "platform/ui/text/FontFace.h"
#include "platform/ui/text/TextLayout.h"
#include "platform/ui/text/Unicode.h"
#include "tests/support/SceneFixture.h"

class TextLayoutTest : public SceneFixture {
protected:
    // A room of zero sets no limit, so text without a room neither wraps nor shrinks.
    static TextLayout Set(std::string_view markup, Vec2 room = {}, const char* font = "fonts/text") {
        return {StyledText::Parse(markup), *Asset<Font>(font), {.room = room, .size = 30, .minSize = 18}};
    }
};

TEST_F(TextLayoutTest, BothFontsCoverEveryLanguage) {
    for (const char* font : {"fonts/text", "fonts/title"}) {
        EXPECT_EQ(Set("Größe çà ñ¿ ãõ İğş Волна مرحبا، ٣ 简体 한국어 日本語カな「。」 ► × … −\t", {}, font).Missing(),
                  U"");
    }
    // A private-use character that neither font draws shows that Missing really reports gaps.
    EXPECT_EQ(Set("a\U0010FFFD").Missing(), U"\U0010FFFD");
}

TEST_F(TextLayoutTest, ArabicJoinsAndRunsFromTheRight) {
    const TextLayout layout = Set("ممم 12 ► 15");
    const auto& glyphs = layout.Glyphs();
    std::vector<int> order;
    for (const auto& glyph : glyphs) order.push_back(glyph.shape.character);
    // Glyphs come from left to right. The Arabic letters 0 to 2 end up reversed at the right,
    // while the digits of each number keep their own order, 4 5 and 9 10.
    ASSERT_THAT(order, testing::ElementsAre(9, 10, 8, 7, 6, 4, 5, 3, 2, 1, 0));
    // The last three glyphs are the same letter in its first, middle and last form.
    EXPECT_NE(glyphs[10].shape.index, glyphs[9].shape.index);
    EXPECT_NE(glyphs[9].shape.index, glyphs[8].shape.index);
    // In right-to-left text the arrow is mirrored, so the layout must use the glyph of the
    // opposite arrow.
    EXPECT_EQ(glyphs[3].shape.index, glyphs[3].shape.face->GlyphOf(U'◄'));
    EXPECT_GT(glyphs[10].pen.x, glyphs[8].pen.x);
}

TEST_F(TextLayoutTest, ArabicLinesSetAtTheLeftShareTheirRightEdge) {
    const TextLayout layout(StyledText::Plain("مم مم مم\nمم"), *Asset<Font>("fonts/text"),
                            {.room = {400, 200}, .alignment = {-1, 0}});
    // The alignment places the block as a whole at the left edge, 400 / 2 from the middle.
    EXPECT_NEAR(layout.Ink()->min.x, -200, 4);
    const auto leftOf = [&](int character) {
        return std::ranges::find(layout.Glyphs(), character, [](const auto& glyph) { return glyph.shape.character; })
            ->pen.x;
    };
    // Characters 0 and 9 begin the two lines. In Arabic that is the right end, so the shorter line
    // is not pushed to the left.
    EXPECT_NEAR(leftOf(0), leftOf(9), 0.5);
}

TEST_F(TextLayoutTest, ChineseJapaneseAndKoreanHaveTheirOwnLetterForms) {
    for (const char* font : {"fonts/text", "fonts/title"}) {
        std::set<unsigned> forms;
        for (const char* language : {"zh", "ja", "ko"}) {
            Unicode::SetLanguage(language);
            forms.insert(Set("Lv. 1 返", {}, font).Glyphs().back().shape.index);
        }
        // One shared character must give three different glyphs, which fails if a language falls
        // back to the forms of another.
        EXPECT_EQ(forms.size(), 3) << font;
    }
    // Later tests in the same process would otherwise be set in Korean.
    Unicode::SetLanguage("en");
}

TEST_F(TextLayoutTest, WrapsThenShrinksThenReportsOverflow) {
    struct Case {
        const char* text;
        Vec2 room;
        int lines;
        bool shrunk;
        bool overflows;
    };
    // Text wraps between words first, then shrinks from 30 towards 18, and only then breaks inside
    // a word or overflows. So Regeneration shrinks to fit 150 but is split at 80. Empty text
    // counts as one line, and a final line break opens another, which makes four in the fifth
    // case.
    const Case cases[] = {
        {"", {200, 30}, 1, false, false},
        {"Slow enemies", {220, 30}, 1, false, false},
        {"Slow enemies", {150, 80}, 2, false, false},
        {"Slow enemies", {150, 30}, 1, true, false},
        {"Slow\n\nenemies\n", {0, 0}, 4, false, false},
        {"Regeneration", {150, 200}, 1, true, false},
        {"Regeneration", {80, 200}, 2, true, false},
        {"Slow enemies", {90, 20}, 2, true, true},
    };
    for (const Case& expected : cases) {
        SCOPED_TRACE(fmt::format("{} in {}x{}", expected.text, expected.room.x, expected.room.y));
        const TextLayout layout = Set(expected.text, expected.room);
        EXPECT_EQ(layout.LineCount(), expected.lines);
        EXPECT_EQ(layout.FontSize() < 30, expected.shrunk);
        EXPECT_GE(layout.FontSize(), 18);
        EXPECT_EQ(layout.Overflows(), expected.overflows);
    }
}

TEST_F(TextLayoutTest, AlignmentPutsTheInkInItsCorner) {
    const TextLayout layout(StyledText::Plain("HH"), *Asset<Font>("fonts/text"),
                            {.room = {400, 200}, .alignment = {1, -1}});
    // The tolerances allow for the space a font leaves around its letters.
    EXPECT_NEAR(layout.Ink()->max.x, 200, 4);
    EXPECT_NEAR(layout.Ink()->min.y, -100, 8);
    EXPECT_NEAR(glm::length(Set("HH", {400, 200}).Ink()->Centre()), 0, 0.5);
    // A space draws nothing, so there is no box at all instead of an empty one.
    EXPECT_FALSE(Set(" ").Ink());
}
