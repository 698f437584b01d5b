/*
 * Checks what a closed game makes up for when it is loaded again. ReturnAfter saves, closes and
 * reloads with the clock moved; a test then reads the state at once, or after WaitForGameStart for
 * what happens when play begins.
 */
#include "tests/state/StateFixture.h"

class OfflineProgress : public StateFixture {
protected:
    void SetUp() override { StartInHub(*this); }

    /// Saves, and comes back that long after the saved time.
    void ReturnAfter(double seconds) {
        Save();
        // The text form has whole seconds, so going through it gives the time that the file holds;
        // the live time could be a fraction off.
        const DateTime saved = *DateTime::Parse(State().GetCurrentDateTime().ToString());
        Close();
        options.now = saved + seconds;
        Reload();
    }
};

TEST_F(OfflineProgress, TimersWindDownAndWhatRanOutEndsASecondAfterLoading) {
    State().miniGameSnakeTimer = 14400;
    State().miniGameRiderTimer = 1000;
    State().buffGold = State().buffChests = true;
    State().buffGoldTimer = 100;
    State().buffChestsTimer = 4 * kHour;
    StartResearch(1, Research::Defence, 100);

    ReturnAfter(3 * kHour);
    EXPECT_NEAR(State().miniGameSnakeTimer, kHour, 0.1);
    EXPECT_EQ(State().miniGameRiderTimer, 0);
    // The 100 seconds ran out long ago, but 1 is left, so the running clock ends the buff.
    EXPECT_EQ(State().buffGoldTimer, 1);
    EXPECT_NEAR(State().buffChestsTimer, kHour, 0.1);
    EXPECT_EQ(State().researchSlots[1].timeToLeft, 1);

    WaitForGameStart(*this);
    Wait(1);
    EXPECT_FALSE(State().buffGold);
    EXPECT_EQ(Db().researches[Research::Defence].currStep, 0);
}

TEST_F(OfflineProgress, MinesProduceWithoutTheirBonusAndPayOneExtraUnit) {
    Mines().goldMiningSpeedBonusActive = Mines().gemMiningSpeedBonusActive = true;
    Mines().goldBonusTimer = Mines().gemBonusTimer = kHour;

    ReturnAfter(1805);
    // 1805 seconds at one unit per 10 give 180.5. The bonus adds nothing, though its timer still
    // loses the 1805.
    EXPECT_EQ(Mines().goldMined, 180);
    EXPECT_NEAR(Mines().goldBonusTimer, 1795, 0.1);
    EXPECT_EQ(Mines().gemBonusTimer, kHour) << "the gem mine is closed";
    WaitForGameStart(*this);
    EXPECT_EQ(Mines().goldMined, 181);
}

TEST_F(OfflineProgress, CenturiesFillEverythingWithoutOverflow) {
    Mines().goldMined = 10;
    Mines().goldMiningSpeed = Mines().gemMiningSpeed = Mines().craftSpeed = 5;

    // About 9.46 billion seconds, more than an int can hold.
    ReturnAfter(300 * 365 * kDay);
    EXPECT_EQ(Mines().goldMined, Mines().goldMineCapacity);
    EXPECT_EQ(Mines()._goldMiningTime, 0);
    EXPECT_EQ(Mines().gemMined, Mines().gemMineCapacity);
    EXPECT_EQ(Mines().craftMined, 1);
}

TEST_F(OfflineProgress, ANewDayIsAnotherDateThanTheLastSessionBeganOn) {
    // 365 or 366 days can land on the same day number of the year, so the year has to count.
    // Twelve hours played carry the session past midnight, so 60 seconds away are enough. A clock
    // set back gives no new day.
    const struct {
        double played, away;
        bool newDay;
    } cases[] = {
        {0, kHour, false}, {0, 365 * kDay, true}, {0, 366 * kDay, true}, {12 * kHour, 60, true}, {0, -3 * kDay, false}};
    for (const auto& [played, away, newDay] : cases) {
        State().dailyRewardGet = true;
        State().dailyGoldBonusForAdsCount = 0;
        State().sessionTime = played;
        ReturnAfter(away);
        EXPECT_EQ(State().dailyRewardGet, !newDay) << away;
        EXPECT_EQ(State().dailyGoldBonusForAdsCount, newDay ? 3 : 0) << away;
    }
}
