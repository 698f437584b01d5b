/*
 * Follows one achievement with two tiers from its indicator in the hub to the completed row. The
 * fixture replaces the steps and rewards with small round numbers, so that the gold and gems show
 * which tier was paid and whether it was doubled. Methods are invoked directly where the screen
 * should offer no button, to prove that the panel itself refuses.
 */
#include "tests/state/StateFixture.h"

namespace {

class HubAchievementsPanelTest : public StateFixture {
protected:
    /// The first achievement gets two tiers.
    void OpenWithKills(int kills, bool showAds) {
        StartInHub(*this, {.showAds = showAds, .prepare = [kills] {
                               Achievement& first = Db().achievements[AchievementIndex::Kills];
                               first.progressStep = {10, 25};
                               first.goldReward = {100, 300};
                               first.gemReward = {1, 3};
                               first.currProgress = kills;
                           }});
        EXPECT_TRUE(IsActive("ButtonAchievements/Indicator"));
        Press("ButtonAchievements");
    }
};

TEST_F(HubAchievementsPanelTest, TiersAreClaimedInTurnUntilTheRowIsCompleted) {
    OpenWithKills(12, false);
    Press("HubAchievementsPanel.ShowGetRewardPanel(0)");
    Press("HubAchievementsPanel.GetStandartReward");
    EXPECT_EQ(TextAt("Kills/Head"), "Defeat enemies [2]");
    // Claiming a tier uses up its kills: 12 - 10 leaves 2 towards the next 25.
    EXPECT_EQ(TextAt("Kills/ProgressSlider/Progress"), "2 / 25");
    EXPECT_TRUE(IsActive("Kills/Performed"));
    // Invoke goes past the interface, so this tests the method's own check of the progress.
    Invoke("HubAchievementsPanel.ShowGetRewardPanel(0)");
    Invoke("HubAchievementsPanel.GetStandartReward");
    EXPECT_EQ(Get("Bag.gold"), 100) << "the second tier is not reached";

    WaitAndPress("HubAchievementsPanel.HidePanel");
    EXPECT_FALSE(IsActive("ButtonAchievements/Indicator"));
    Db().achievements[AchievementIndex::Kills].currProgress = 35;
    Press("ButtonAchievements");
    Press("HubAchievementsPanel.ShowGetRewardPanel(0)");
    // With ads switched off the doubled reward is paid at once, and no watched ad is counted.
    Press("HubAchievementsPanel.GetAdsReward");
    EXPECT_TRUE(IsActive("Kills/Completed"));
    EXPECT_FALSE(IsActive("Kills/ProgressSlider"));
    EXPECT_EQ(NodeAt("Kills/Head").LocalPosition().y, -20);
    EXPECT_EQ(Reported("achievement_reward").back(),
              (Json{{"achievement", "Kills"}, {"achiv_step", 1}, {"amount", "x2"}}));

    RestartGame(*this);
    // The first tier paid 100 gold and 1 gem, the second twice 300 and twice 3, which makes 700
    // and 7.
    EXPECT_EQ(Get("Bag.gold"), 700);
    EXPECT_EQ(Get("Bag.gem"), 7);
    EXPECT_EQ(Get("BD.achievements[0].currStep"), 2);
    EXPECT_EQ(Get("Provider.totalWatchedAds"), 0);
}

TEST_F(HubAchievementsPanelTest, AnAdPaysOnlyWhileItsPopUpIsOpen) {
    // 35 kills cover both tiers exactly, since 10 + 25 = 35, so a second claim is open after the
    // first.
    OpenWithKills(35, true);
    Press("HubAchievementsPanel.ShowGetRewardPanel(0)");
    Press("HubAchievementsPanel.GetAdsReward");
    WatchAd(*this);
    EXPECT_EQ(Get("Bag.gold"), 200);
    // The pop-up has closed by now, so a late call must not pay the second tier.
    Invoke("HubAchievementsPanel.SendRewardToPlayer");

    WaitAndPress("HubAchievementsPanel.ShowGetRewardPanel(0)");
    PressKey("Escape");
    EXPECT_TRUE(IsActive("ACHIEVEMENTS/Claim")) << "the back key leaves the choice standing";
    Press("Claim/Window/ButtonClose");
    // A reward is ready this time, but closing the pop-up has given up the choice.
    Invoke("HubAchievementsPanel.SendRewardToPlayer");
    EXPECT_EQ(Get("Bag.gold"), 200);
    EXPECT_EQ(Get("Provider.totalWatchedAds"), 1);
}

}  // namespace
