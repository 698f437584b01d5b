/*
 * Checks reading, writing and day arithmetic of moments in time, and the refusal of malformed
 * text.
 */
#include <gtest/gtest.h>

#include "platform/device/DateTime.h"

TEST(DateTime, ReadsAndWritesItsThreeForms) {
    // One second before the end of a leap day, so 0.9 s more stays within the day and a full
    // second moves on to March 1.
    const DateTime time = DateTime::FromUnixSeconds(1835481599);
    EXPECT_EQ(time.ToString(), "02/29/2028 23:59:59");
    EXPECT_EQ(time.ToIso(), "2028-02-29T23:59:59Z");
    EXPECT_EQ(DateTime::Parse(time.ToString()), time);
    EXPECT_EQ(DateTime::ParseIso(time.ToIso()), time);
    EXPECT_EQ(DateTime::ParseHttp("Tue, 29 Feb 2028 23:59:59 GMT"), time);
    EXPECT_EQ((time + 0.9).Date().ToString(), "02/29/2028 00:00:00");
    EXPECT_EQ((time + 1).Date().ToString(), "03/01/2028 00:00:00");
    EXPECT_EQ(DateTime::Parse("01/01/0001 00:00:00")->ToString(), "01/01/0001 00:00:00");
}

TEST(DateTime, RefusesWhatIsNoMoment) {
    // Among these are a leap day in a common year, month 13, hour 24, a missing time, trailing
    // text and year 0.
    for (const char* text : {"", "soon", "02/29/2027 12:00:00", "13/01/2027 12:00:00", "03/01/2027 24:00:00",
                             "03/01/2027", "03/01/2027 12:00:00 PM", "03/01/0000 12:00:00"}) {
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    }
}
