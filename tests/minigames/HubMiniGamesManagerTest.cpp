/*
 * Checks the launcher's view of the mini-games: attempts left, waiting times, reward lists,
 * difficulty and the chance of a bonus attempt. Most of it is worked out from the attempt timers
 * in State() and the keys in Prefs(), so the tests set those, let the screen catch up and read the
 * labels. MiniGame::At gives the same facts without the screen, which is how ranges and limits are
 * tested.
 */
#include "tests/minigames/MiniGameFixture.h"

namespace {

using MiniGames::MiniGame;

class MiniGameLauncher : public MiniGameFixture {};

TEST_F(MiniGameLauncher, ShowsAttemptsAndWaitsAndLetsOneComeBack) {
    StartInLauncher(*this);
    EXPECT_EQ(TextAt("Head/_total"), "ATTEMPTS: 6");
    EXPECT_FALSE(Shows("Next attempt"));

    // A game holds two attempts of four hours each. The rider's 2 h and 330 s leave one attempt
    // and show 2 h 5 min, the half minute being cut off. The sentry's 4 h and 30 s leave none,
    // with 30 s until the next. With the snake's two the total is 3.
    State().miniGameRiderTimer = 2 * kHour + 330;
    State().miniGameSentryTimer = 4 * kHour + 30;
    Wait(1.1);
    EXPECT_EQ(TextAt("Head/_total"), "ATTEMPTS: 3");
    EXPECT_EQ(TextAt("Rider/_count"), "ATTEMPTS: 1");
    EXPECT_EQ(TextAt("Rider/ButtonNext/_timer"), "Next attempt: 2 h 5 min");

    Press("HubMiniGamesManager.SelectSentry");
    Wait(0.5);
    EXPECT_EQ(TextAt("Attempt/_timer"), "Next attempt: 0 h 0 min");
    EXPECT_FALSE(CanPress("HubMiniGamesManager.StartSentryMiniGame"));
    // Calls the method past its disabled button: without an attempt no loading may begin.
    Invoke("HubMiniGamesManager.StartSentryMiniGame");
    EXPECT_FALSE(IsActive("LoadingPanel"));

    // Time away from the game counts as well, so the sentry's last 30 seconds run out here.
    Suspend(60);
    Wait(1.1);
    EXPECT_TRUE(CanPress("HubMiniGamesManager.StartSentryMiniGame"));
    PressKey("Escape");
    Wait(0.5);
    EXPECT_TRUE(CanPress("HubMiniGamesManager.SelectSnake"));
}

TEST_F(MiniGameLauncher, GoldRowsGrowWithUpgradesAndOthersKeepTheirCounts) {
    StartInLauncher(*this, {.prepare = [] { Db().heroUpgrades[0].staticStep = 10; }});
    Press("HubMiniGamesManager.SelectSnake");
    Wait(0.5);
    // Ten upgrade steps turn the 200 and 800 gold of a fresh game into 300 and 940. The rows of 3
    // and 1 are not gold and stay as they are.
    EXPECT_THAT(Texts(), testing::IsSupersetOf({"x300", "x3", "x940", "x1"}));
    EXPECT_EQ(Db().miniGameRewards2[1].count, 620);
    EXPECT_EQ(Db().miniGameRewards4[3].count, 1260);
    EXPECT_EQ(MiniGame::At(MiniGameIndex::Snake).GoldPerPickup(), 12);
    EXPECT_EQ(MiniGame::At(MiniGameIndex::Rider).GoldPerPickup(), 20);
    EXPECT_EQ(MiniGame::At(MiniGameIndex::Sentry).GoldPerPickup(), 23);
}

TEST_F(MiniGameLauncher, WhatAGameChangedOutlastsARestartAndNoticesShowOnce) {
    Enter(MiniGameIndex::Rider);
    StartRun();
    End(true);
    const int gold = Wallet().gold;
    Press("ButtonHome");
    WaitForTransition(*this);
    Press("HubUI.ClickButtonPlay");
    WaitUntil([&] { return CanPress("HubMiniGamesManager.SelectRider"); }, 1);

    RestartGame(*this, kHour);
    EXPECT_EQ(Wallet().gold, gold);
    EXPECT_EQ(State().stepsToShowInterstitial, 1);
    EXPECT_EQ(Counted("MiniGames"), 1);
    const MiniGame& rider = MiniGame::At(MiniGameIndex::Rider);
    EXPECT_EQ(rider.Difficulty(), 1);
    // Addresses are compared because the question is which list is in use, not whether two lists
    // hold equal numbers. The win moved the rider to another list, while the snake keeps its
    // first.
    EXPECT_EQ(&rider.Rewards(), &Db().miniGameRewards3);
    EXPECT_EQ(&MiniGame::At(MiniGameIndex::Snake).Rewards(), &Db().miniGameRewards1);

    Press("HubUI.ClickButtonPlay");
    Wait(0.5);
    // Entering the game set the timer to four hours. One passed during the restart and a little
    // more since, so just under three are left.
    EXPECT_EQ(TextAt("Rider/ButtonNext/_timer"), "Next attempt: 2 h 59 min");
    Press("HubMiniGamesManager.SelectRider");
    WaitAndPress("HubMiniGamesManager.StartRiderMiniGame");
    WaitForTransition(*this);
    EXPECT_TRUE(CanPress("Rider/ButtonSTART"));
    Press("ButtonHELP");
    Wait(0.5);
    EXPECT_TRUE(Shows("HOW TO PLAY"));
}

TEST_F(MiniGameLauncher, StoredKeysOutsideTheirRangeAreClamped) {
    Enter(MiniGameIndex::Sentry, {{"SENTRY_REWARDS", 9}, {"SENTRY_DIFFICULT", 7}, {"SNAKE_REWARDS", -1}});
    EXPECT_EQ(&MiniGame::At(MiniGameIndex::Snake).Rewards(), &Db().miniGameRewards1);
    StartRun();
    // The stored 7 is played as 2, the highest level. The defeat then counts down from 2, not from
    // 7, and stores 1.
    EXPECT_EQ(Get("MiniGames::Sentry::SentryGameEngine.difficult"), 2);
    End(false);
    EXPECT_EQ(Prefs().GetInt("SENTRY_REWARDS"), 0);
    EXPECT_EQ(Prefs().GetInt("SENTRY_DIFFICULT"), 1);
}

TEST_F(MiniGameLauncher, TiersAndBonusChancesFollowProgress) {
    StartInHub(*this);
    struct Case {
        int game;
        float progress;
        int tiers;
        float chanceWithNoAttempt;
    };
    constexpr int kSnake = MiniGameIndex::Snake, kRider = MiniGameIndex::Rider, kSentry = MiniGameIndex::Sentry;
    // The values sit on both sides of the limits, and the limit for a tier is not always the one
    // for the chance. The sentry at 34 already has the lower chance but still one tier; the rider
    // at 35 has a tier and keeps the higher chance.
    for (const Case& c : {Case{kSnake, 0, 0, 35},
                          {kSnake, 4, 1, 35},
                          {kSnake, 5, 2, 22},
                          {kSnake, 15, 4, 22},
                          {kSentry, 30, 1, 35},
                          {kSentry, 34, 1, 22},
                          {kSentry, 35, 2, 22},
                          {kSentry, 99, 3, 22},
                          {kRider, 24.9f, 0, 35},
                          {kRider, 35, 1, 35},
                          {kRider, 35.1f, 1, 22},
                          {kRider, 100, 4, 22}}) {
        const MiniGame& game = MiniGame::At(c.game);
        SCOPED_TRACE(fmt::format("{} at {}", game.ident, c.progress));
        EXPECT_EQ(game.TiersReached(c.progress), c.tiers);
        // No hours mean full attempts and no bonus, four mean one attempt left and a chance of 12,
        // eight mean none left and the chance of the case.
        for (const auto& [hours, chance] : {std::pair{0, 0.f}, {4, 12.f}, {8, c.chanceWithNoAttempt}}) {
            State().AttemptTimer(c.game) = hours * kHour;
            EXPECT_EQ(game.BonusAttemptChance(c.progress), chance);
        }
    }
}

}  // namespace
