/*
 * Checks mini-game timers, research, buffs and mines, both while the game runs and across a
 * suspension. Tests set timers directly in the state, let time pass with Wait, Step or Suspend,
 * and read the same state or the save file.
 */
#include "tests/state/StateFixture.h"

using Clocks = StateFixture;
using testing::HasSubstr;

TEST_F(Clocks, NothingRunsBeforeLoadingCompletes) {
    Start();
    State().miniGameSnakeTimer = 100;
    Wait(15);
    EXPECT_EQ(State().miniGameSnakeTimer, 100);
    EXPECT_EQ(State().totalGameTime, 0);
    EXPECT_EQ(Mines()._goldMiningTime, 0);
}

TEST_F(Clocks, AttemptsAndFreeSlots) {
    Start();
    // Each used attempt adds 14400 seconds, and there are two. At 20000 none is left and the first
    // returns in 5600; at exactly 14400 one is still left.
    const struct {
        double timer;
        int attempts;
        double restore;
    } cases[] = {{0, 2, 0}, {0.001, 1, 0.001}, {14400, 1, 14400}, {14400.5, 0, 0.5}, {20000, 0, 5600}};
    for (const auto& expected : cases) {
        State().miniGameRiderTimer = expected.timer;
        EXPECT_EQ(State().GetRiderAttemptCount(), expected.attempts);
        EXPECT_EQ(State().GetRiderAttemptRestoreTime(), expected.restore);
    }

    StartResearch(0, Research::Defence, 10);
    // The other slots are still closed, and a closed slot does not count as free.
    EXPECT_EQ(State().GetFreeResearchSlot(), -1);
    State().researchSlots[2].opened = true;
    EXPECT_EQ(State().GetFreeResearchSlot(), 2);
}

TEST_F(Clocks, ResearchAndBuffsEndOnRealTimeAndAreSaved) {
    StartInHub(*this);
    const ResearchItem& research = StartResearch(0, Research::Defence, 2);
    State().buffChests = true;
    State().buffChestsTimer = 3;
    Save();
    // With scaled time stopped, research and buffs can end only if they count real time.
    Time::SetScale(0);

    Wait(1.9);
    EXPECT_EQ(research.currStep, -1);
    Wait(0.2);
    EXPECT_EQ(State().researchSlots[0].currentResearch, nullptr);
    // The test has not called Save since the research began to run, so finishing it must save by
    // itself.
    EXPECT_THAT(ReadFile(kSaveFile), HasSubstr(R"(<ResearchBD Ident="Defence" NowStudy="False" currStep="0")"));
    EXPECT_TRUE(State().buffChests);
    Wait(1);
    EXPECT_THAT(ReadFile(kSaveFile), HasSubstr(R"(BuffChestsActive="False")"));
}

TEST_F(Clocks, ThePlayClockStillRunsAfterAYear) {
    StartInHub(*this);
    // At 31,536,000 seconds neighbouring floats are 2 apart, so adding short frames to a float
    // would change nothing.
    State().totalGameTime = 365 * kDay;
    State().miniGameSnakeTimer = 28800;
    Wait(60);
    EXPECT_NEAR(State().totalGameTime, 365 * kDay + 60, 0.01);
    EXPECT_NEAR(State().miniGameSnakeTimer, 28740, 0.01);
}

TEST_F(Clocks, MinesMakeAUnitAtATimeUpToTheirCapacity) {
    StartInHub(*this);
    Mines()._goldMiningTime = 0;
    Mines().goldMineCapacity = 4;
    Wait(10.5);
    EXPECT_EQ(Mines().goldMined, 1);

    // A unit takes 10 seconds, or 5 with the bonus, so 11.1 seconds add two. The next 40 would add
    // four, but the capacity of 4 leaves room for one.
    Mines().goldMiningSpeedBonusActive = true;
    Mines().goldBonusTimer = 11;
    Wait(11.1);
    EXPECT_EQ(Mines().goldMined, 3);
    EXPECT_FALSE(Mines().goldMiningSpeedBonusActive);
    Wait(40);
    EXPECT_EQ(Mines().goldMined, 4);
    EXPECT_EQ(Mines().gemMined, 0);
}

TEST_F(Clocks, SleepPaysWholeUnitsWithABonusOnlyUntilItEnds) {
    StartInHub(*this);
    Mines()._goldMiningTime = 0.5;
    Mines().goldMiningSpeedBonusActive = Mines().gemMiningSpeedBonusActive = true;
    Mines().goldBonusTimer = Mines().gemBonusTimer = 100;
    Mines().gemMiningSpeed = 0.01f;
    Mines().craftSpeed = 1;
    const double played = State().totalGameTime;
    const DateTime before = State().GetCurrentDateTime();

    Suspend(1000);
    // 100 seconds at the doubled rate make 20 units and the other 900 make 90; the half unit from
    // before stays.
    EXPECT_EQ(Mines().goldMined, 110);
    EXPECT_NEAR(Mines()._goldMiningTime, 0.5, 0.01);
    EXPECT_EQ(Mines().gemMined, Mines().gemMineCapacity);
    EXPECT_NEAR(Mines()._craftTime, 0.02, 0.001);
    EXPECT_NEAR(State().GetCurrentDateTime() - before, 1000, 0.1);
    // Sleep moves the date, but not the time played.
    EXPECT_NEAR(State().totalGameTime, played, 0.1);
}

TEST_F(Clocks, ALongSleepGivesNoExtraAttemptsOrResearch) {
    StartInHub(*this);
    State().miniGameSentryTimer = 20000;
    const ResearchItem& research = StartResearch(0, Research::Defence, 60);
    Suspend(30 * kDay);
    Step(3);
    EXPECT_EQ(State().miniGameSentryTimer, 0);
    EXPECT_EQ(research.currStep, 0);
    EXPECT_EQ(Mines().goldMined, Mines().goldMineCapacity);
}
