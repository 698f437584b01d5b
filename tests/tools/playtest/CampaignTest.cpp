/*
 * Plays whole campaigns with given habits and checks their reports: pace, tries and milestones for
 * the default player, and where a player gets stuck who hires no guards or skips the hub's shops.
 * Each goes through Play, which also expects an empty list of problems.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tools/playtest/runs/Run.h"

// The only tests that depend on the balance. docs/balance.md says what it aims at.

namespace {

using namespace testing;

constexpr int kMinute = 60;

template <class T>
auto Between(T low, T high) {
    // Both ends count as inside.
    return AllOf(Ge(low), Le(high));
}

Json Play(const Habits& habits) {
    Json report = RunCampaign({.habits = habits});
    EXPECT_EQ(report["problems"], Json::array());
    return report;
}

TEST(Campaign, ASensiblePlayerTakesTheLastCastleAtTheIntendedPace) {
    const Json report = Play({});
    // Adds the whole report to any failure below.
    SCOPED_TRACE(report.dump());
    ASSERT_EQ(report["won"], true);
    EXPECT_THAT(report["hours"].get<double>(), Between(5., 12.));
    EXPECT_THAT(report["days"].get<int>(), Between(5, 25));

    const Json& levels = report["levels"];
    // A single matcher also demands a single entry, of 120 to 240 seconds.
    EXPECT_THAT(levels[0]["seconds"].get<std::vector<int>>(), ElementsAre(Between(2 * kMinute, 4 * kMinute)));
    EXPECT_LE(levels[1]["tries"], 2);
    EXPECT_GT(levels.back()["tries"], levels[1]["tries"]);
    for (size_t i = 1; i < levels.size(); ++i) {
        // At most twelve entries for a level, each of 180 to 900 seconds.
        EXPECT_THAT(levels[i]["seconds"].get<std::vector<int>>(),
                    AllOf(SizeIs(Le(12u)), Each(Between(3 * kMinute, 15 * kMinute))));
    }
    for (const char* milestone : {"Knight", "Archer", "Barbarian", "Wizard", "third variation", "Defence", "Cure",
                                  "Blessing", "cards", "research", "forge", "gem mine", "reserve"}) {
        EXPECT_TRUE(report["reached"].contains(milestone)) << milestone;
    }
}

TEST(Campaign, TheFirstLevelIsLostWithoutGuards) {
    // Copied and not bound by reference, since the report it sits in is gone after this statement.
    const Json last = Play({.hiresGuards = false, .patience = 3})["levels"].back();
    EXPECT_EQ(last["ident"], "Level1_1");
    EXPECT_EQ(last["won"], false);
}

TEST(Campaign, APlayerWhoBuysNothingInTheHubStaysInTheFirstRegion) {
    const Json last = Play({.shopsInHub = false})["levels"].back();
    EXPECT_THAT(last["ident"].get<std::string>(), StartsWith("Level1_"));
    EXPECT_EQ(last["won"], false);
}

}  // namespace
