/*
 * Claims prizes from the daily calendar, plain and doubled by an advertisement, and checks what is
 * paid, marked and kept over restarts. The expected amounts come from the panel's own prize lists,
 * so changed prizes need no change here. Handlers are also called directly after a claim, and once
 * the calendar is finished, to show that nothing is paid twice.
 */
#include "hub/daily/HubDailyPanel.h"
#include "tests/state/StateFixture.h"

namespace {

class HubDailyPanelTest : public StateFixture {
protected:
    void OpenOffer() {
        Press("ButtonDaily");
        Press("Window/ButtonGet");
    }
    // Days count from 0 here, while the nodes read by Marks count from 1: Prize(list, 0) belongs
    // to Day1.
    int Prize(const std::string& list, int day) { return Get("HubDailyPanel." + list)[day]; }
    std::string Marks(int day) {
        // Collects the active marks in the fixed order of the list, each followed by a space, so a
        // claimed day reads "complete arrow ".
        std::string shown;
        for (const char* mark : {"complete", "arrow", "active", "hand", "?"}) {
            if (IsActive(fmt::format("Day{}/{}", day, mark))) shown += fmt::format("{} ", mark);
        }
        return shown;
    }
};

TEST_F(HubDailyPanelTest, PaysOnceADayAndAnAbsenceSkipsNothing) {
    StartInHub(*this);
    EXPECT_TRUE(IsActive("ButtonDaily/Indicator"));
    OpenOffer();
    EXPECT_EQ(Marks(1), "active hand ");
    EXPECT_EQ(Marks(2), "? ");
    Press("HubDailyPanel.GetStandartReward");
    EXPECT_EQ(Marks(1), "complete arrow ");
    EXPECT_EQ(Marks(2), "? ");
    EXPECT_TRUE(IsActive("AlreadyTaked"));
    // A repeated payout must add nothing; the wallet is compared with a single prize after the
    // restart.
    Invoke("HubDailyPanel.SendRewardToPlayer");
    EXPECT_EQ(Get("Provider.totalWatchedAds"), 0);
    EXPECT_THAT(Reported("daily_reward"), testing::ElementsAre(Json{{"day", 0}, {"amount", "x1"}}));

    RestartGame(*this, 600);
    EXPECT_EQ(Get("Bag.gold"), Prize("goldReward", 0));
    EXPECT_EQ(Get("Bag.gem"), Prize("gemsReward", 0));
    EXPECT_FALSE(IsActive("ButtonDaily/Indicator"));

    int day = 1;
    // Eighteen hours already allow the next claim, and thirty days still move the calendar by one
    // prize only: day is 1, then 2.
    for (const double absence : {kDay * 0.75, kDay * 30}) {
        RestartGame(*this, absence);
        const int gold = Get("Bag.gold");
        OpenOffer();
        Press("HubDailyPanel.GetStandartReward");
        EXPECT_EQ(Get("Bag.gold"), gold + Prize("goldReward", day++));
    }
}

TEST_F(HubDailyPanelTest, TheLastDayIsDoubledByAnAdAndFinishesTheCalendar) {
    constexpr int kLast = HubDailyPanel::kDays - 1;
    StartInHub(*this, {.prepare = [] { State().dailyRewardNumber = kLast; }});
    OpenOffer();
    Press("HubDailyPanel.GetAdsReward");
    // Nothing is paid until the advertisement has been watched.
    EXPECT_EQ(Get("Bag.gold"), 0);
    WatchAd(*this);
    const int gold = 2 * Prize("goldReward", kLast);
    EXPECT_EQ(TextAt("BackGold/_count"), fmt::format("x{}", gold));
    EXPECT_EQ(Get("Bag.gem"), 2 * Prize("gemsReward", kLast));

    RestartGame(*this, kDay);
    EXPECT_EQ(Get("Provider.totalWatchedAds"), 1);
    EXPECT_FALSE(IsActive("ButtonDaily/Indicator"));
    Press("ButtonDaily");
    EXPECT_FALSE(IsActive("DAILY/Window/ButtonGet"));
    // The calendar is over rather than waiting for tomorrow, so neither the claim button nor the
    // note about today's prize may show.
    EXPECT_FALSE(IsActive("AlreadyTaked"));
    for (const std::string call : {"ShowGetRewardPopUp", "GetStandartReward", "SendRewardToPlayer"}) {
        Invoke("HubDailyPanel." + call);
    }
    EXPECT_EQ(Get("Bag.gold"), gold);
}

}  // namespace
