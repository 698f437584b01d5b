/*
 * Checks that timed bonuses start, run out and are upgraded, by pressing the panel's buttons,
 * letting time pass and reading back state, wallet and labels. Two tests use the window in the hub
 * and one the window inside a level, both served by the same HubBuffsPanel handlers. While showAds
 * is on, a bonus waits for a watched advertisement, so tests switch it off where only the timers
 * matter.
 */
#include "tests/hub/EconomyFixture.h"

class HubBuffsPanelTest : public EconomyFixture {
protected:
    HubBuffsPanelTest() : EconomyFixture("BUFFS") {}
};

TEST_F(HubBuffsPanelTest, ABuffRunsOnRealTimeWhetherTheGameDoesOrNot) {
    Enter({});
    Press("HubBuffsPanel.ActivateGoldBonus");
    WatchAd(*this);
    PressKey("Escape");
    EXPECT_TRUE(IsActive("MiniMenu/ButtonBuffs/Indicator"));

    State().showAds = false;
    for (const double absence : {10 * kHour, 30 * kDay}) {
        Open();
        // The gold bonus from the advertisement still runs in the first round, so only chests
        // start there; the second round starts both. With the advertised start that makes the 4
        // counted below.
        if (!State().buffGold) Press("HubBuffsPanel.ActivateGoldBonus");
        Press("HubBuffsPanel.ActivateChestsBonus");
        Step();
        EXPECT_EQ(TextAt("BUFFS/Window/Chests/LeftTime/Lines/_time"), "0:30:00");
        ComeBack(600);
        // Half an hour is 1800 seconds and 600 away leave 1200; the margin absorbs the time the
        // steps take.
        EXPECT_NEAR(State().buffChestsTimer, 1200, 15);
        PressKey("Escape");
        EXPECT_FALSE(IsActive("MiniMenu/ButtonBuffs/Indicator"));
        RestartGame(*this, absence);
        Wait(1.1);
        EXPECT_TRUE(IsActive("MiniMenu/ButtonBuffs/Indicator"));
        Open();
        EXPECT_TRUE(CanPress("HubBuffsPanel.ActivateGoldBonus") && CanPress("HubBuffsPanel.ActivateChestsBonus"));
        PressKey("Escape");
    }
    EXPECT_EQ(State().totalWatchedAds, 1);
    EXPECT_EQ(Counted(Statistic::kBuffsCount), 4);
    EXPECT_FALSE(Reported("apply_buff").empty());
}

TEST_F(HubBuffsPanelTest, StepsCostGemsAndALongerDurationWaitsForTheNextStart) {
    Enter({.gems = 44, .showAds = false});
    Press("HubBuffsPanel.ActivateGoldBonus");
    Press("HubBuffsPanel.UpdateGoldDuration");
    Press("HubBuffsPanel.UpgradeChestsEffect");
    Press("HubBuffsPanel.UpgradeGoldEffect");
    EXPECT_EQ(Wallet().gem, 14);
    // The longer duration must not stretch the bonus already running, which began with 1800
    // seconds.
    EXPECT_LE(State().buffGoldTimer, 1800);

    ComeBack(kHour);
    EXPECT_EQ(TextAt("Gold/UpgradeDuration/Param/EffectPanel/_text"), "45 min ► 60 min");
    const auto& effects = Db().buffs[BuffIndex::Chests].effectSteps;
    EXPECT_EQ(TextAt("Chests/UpgradeEffect/Param/EffectPanel/_text"),
              fmt::format("{}% ► {}%", effects[1].value, effects[2].value));
    // Only this new start uses the bought step: 45 minutes are 2700 seconds.
    Press("HubBuffsPanel.ActivateGoldBonus");
    EXPECT_NEAR(State().buffGoldTimer, 2700, 1);
}

TEST_F(HubBuffsPanelTest, TheLevelHasAWindowOfItsOwn) {
    StartInLevel(*this, WorldIndex::SecondCampaign, {.gems = 20});
    WaitAndPress("GameUI.ShowBuffsPanel");
    Press("HubBuffsPanel.UpdateChestsDuration");
    EXPECT_EQ(TextAt("BUFFS_PANEL/Gems/_value"), "5");
    Press("HubBuffsPanel.ActivateGoldBonus");
    WatchAd(*this);
    EXPECT_TRUE(State().buffGold);
    Suspend(kHour);
    Step(2);

    State().showAds = false;
    Press("HubBuffsPanel.ActivateGoldBonus");
    Press("GameUI.HideBuffsPanel");
    Press("GameUI.ShowBuffsPanel");
    Press("HubBuffsPanel.ActivateChestsBonus");
    PressKey("Escape");
    // With gold alone running the window could be reopened; with both running its button must be
    // out of reach. Escape must close the window without also opening the pause menu.
    EXPECT_FALSE(IsActive("BUFFS_PANEL") || IsActive("GameUI/PAUSE") || CanPress("GameUI.ShowBuffsPanel"));
}
