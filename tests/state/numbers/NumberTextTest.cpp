/*
 * Pins the texts for plain numbers, durations and formatted values, and the rounding and
 * saturation of the number helpers, mostly at their boundaries.
 */
#include <gtest/gtest.h>

#include "state/numbers/NumberText.h"
#include "state/numbers/Numbers.h"
#include "state/numbers/ValueFormat.h"

TEST(NumberText, HasSevenDigitsAndAnExponentOnlyAtTheExtremes) {
    // The table holds doubles, so 0.1f arrives as 0.10000000149 and has to be cut to seven digits.
    const std::pair<double, const char*> cases[] = {
        {0, "0"},
        {-0.0, "0"},
        {-1, "-1"},
        {0.1f, "0.1"},
        {14399.98, "14399.98"},
        {9999999, "9999999"},
        {1e7, "1E+07"},
        {12345678, "1.234568E+07"},
        {0.0001f, "0.0001"},
        {0.00002f, "0.00002"},
        {0.000009, "9E-06"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(NumberText(value), text);
    EXPECT_EQ(RoundedText(100, 2), "100");
    EXPECT_EQ(RoundedText(2.504, 2), "2.5");
}

TEST(NumberText, DurationsShowTheHoursWithinTheDay) {
    EXPECT_EQ(DurationText(205), "0:03:25");
    EXPECT_EQ(DurationText(3725.6), "1:02:05");
    // Whole days are dropped: 25 hours leave 1.
    EXPECT_EQ(DurationText(25 * 3600), "1:00:00");
    EXPECT_EQ(DurationText(-0.5), "0:00:00");
}

TEST(ValueFormat, RoundsHalvesToEvenAndDecorates) {
    // A half goes to the even neighbour: 2.5 down to 2, 3.5 up to 4.
    EXPECT_EQ(ValueFormat{}.ValueText(2.5f), "2");
    EXPECT_EQ(ValueFormat{}.ValueText(3.5f), "4");
    EXPECT_EQ((ValueFormat{true, true, 0}.ValueText(15)), "+15%");
    EXPECT_EQ((ValueFormat{false, false, 1}.ValueText(2)), "2.0");
    EXPECT_EQ((ValueFormat{false, false, 2}.ValueText(0.25f)), "0.25");
    // Three decimals yield an empty text.
    EXPECT_EQ((ValueFormat{false, false, 3}.ValueText(1)), "");
}

TEST(Numbers, TruncateTowardZeroAndSaturate) {
    EXPECT_EQ(Truncate(-2.9), -2);
    EXPECT_EQ(Truncate(1e30), INT_MAX);
    EXPECT_EQ(SaturatingAdd(INT_MIN, -1), INT_MIN);
    // 25 percent of 30 is 7.5, and the fraction is dropped.
    EXPECT_EQ(WholePercentOf(30, 25), 7);
}
