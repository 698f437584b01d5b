/*
 * Tests what the analytics service writes to its file, one JSON record to a line, and when.
 * Nothing is taken in before Initialize, which stands for consent; after that, records wait until
 * a call asks for a flush. Loading the scene again on the same device plays a restart, since the
 * file and the preferences stay.
 */
#include "platform/standins/AnalyticsStandIn.h"
#include "services/analytics/CollectAnalytics.h"
#include "tests/support/DeviceSceneFixture.h"

namespace {

using enum CollectAnalytics::CollectType;
using testing::ElementsAre;
using testing::IsEmpty;

class AnalyticsTest : public DeviceSceneFixture {
protected:
    CollectAnalytics& StartWithConsent() {
        Load("CollectAnalytics: {}");
        CollectAnalytics::Instance()->Initialize();
        return *CollectAnalytics::Instance();
    }

    std::vector<std::string> Records() {
        const std::string file = device.files.Read("analytics.jsonl").value_or("");
        const std::vector<std::string_view> lines = Split(file, "\n");
        // The file ends with a line break, so the last piece is empty and is dropped. Split must
        // return at least one piece even for an empty file, or end() - 1 would be out of range.
        return {lines.begin(), lines.end() - 1};
    }
};

TEST_F(AnalyticsTest, PayloadsAreValidJsonAndLeaveOnAFlush) {
    CollectAnalytics& analytics = StartWithConsent();
    analytics.LogEvent("one", "n", 5);
    analytics.LogEvent("quoted", "a\"b", "c\\d\n");
    analytics.LogUserCustomAttribute("Resurrected", 1, CollectAnalytics::AttributeType::CounterInt);
    // None of the three calls asked for a flush, so the file is still empty.
    EXPECT_THAT(Records(), IsEmpty());

    // The final true flushes this record together with the waiting ones, in order. A single value
    // is written as text, so 5 becomes "5", while a dictionary keeps its types and the order of
    // its keys.
    analytics.LogEvent("dict", {{"z", 5}, {"a", "x"}, {"m", true}}, true);
    EXPECT_THAT(Records(), ElementsAre(R"({"event":"one","payload":{"n":"5"}})",
                                       R"({"event":"quoted","payload":{"a\"b":"c\\d\n"}})",
                                       R"({"profile":[{"attribute":"Resurrected","add":1}]})",
                                       R"({"event":"dict","payload":{"z":5,"a":"x","m":true}})"));
}

TEST_F(AnalyticsTest, NothingIsRecordedOrUsedUpBeforeConsent) {
    Load("CollectAnalytics: {}");
    CollectAnalytics::Instance()->LogEvent("early", true, Once);
    CollectAnalytics::Instance()->AdRevenueLogEvent("net", 1.0, "USD", "unit", AdFormat::Banner);
    // Even a direct flush brings nothing out, so the early calls were dropped and not just held
    // back.
    Device::Current().analytics->Flush();
    EXPECT_THAT(Records(), IsEmpty());
    // The once-only event was not marked as used, so it can still be sent after consent.
    EXPECT_FALSE(Prefs().HasKey("USED_EVENTS"));
}

TEST_F(AnalyticsTest, AOnceOnlyEventOutlastsRestartsAndADamagedListCountsAsEmpty) {
    // The stored list is cut off and has the wrong type; it must be replaced, not stop the
    // service.
    Prefs().SetString("USED_EVENTS", R"({"EventsName": 3)");
    for (int run = 0; run < 2; ++run) {
        CollectAnalytics& analytics = StartWithConsent();
        analytics.LogEvent("end_game", true, Once);
        analytics.LogEvent("end_game", "again", 1, true, Once);
    }
    // Four calls over two runs leave one record, as only the name decides, not the payload.
    EXPECT_EQ(Records().size(), 1);
    EXPECT_EQ(Prefs().GetString("USED_EVENTS"), R"({"EventsName":["end_game"]})");
}

TEST_F(AnalyticsTest, NumbersTheOpenings) {
    for (int run = 0; run < 2; ++run) {
        StartWithConsent().SendGameStartAnalytic();
        // The opening is recorded some time after the call, so the scene has to run on.
        RunFor(1.3f);
    }
    EXPECT_THAT(Records(), ElementsAre(R"({"event":"Game_First_Open","payload":{}})",
                                       R"({"event":"Game_Open","payload":{"open_number":2}})"));
}

TEST_F(AnalyticsTest, TheFileKeepsItsNewestWholeRecordsWithinItsLimit) {
    CollectAnalytics& analytics = StartWithConsent();
    // About 3 MB in all, to push the oldest records out.
    for (int i = 0; i < 300; ++i) analytics.LogEvent("bulk", "text", std::string(10'000, 'x'));
    analytics.LogEvent("last", true);

    EXPECT_LE(device.files.Read("analytics.jsonl")->size(), AnalyticsStandIn::kMaxFileBytes);
    // The first line left must be a complete record, so the file is cut between records and not in
    // the middle of one.
    EXPECT_THAT(Records().front(), testing::StartsWith(R"({"event":"bulk")"));
    EXPECT_EQ(Records().back(), R"({"event":"last","payload":{}})");
}

}  // namespace
