/*
 * Exercises the battle pass panel: where it opens, how points turn into levels, and how the
 * regular and premium rewards are paid. StartWithPoints fixes the level costs and the first reward
 * row before the game starts, so the expected numbers do not depend on the shipped tables. Tests
 * then press reward rows and use restarts to check that payments and claims were saved.
 */
#include "platform/ui/Rect.h"
#include "tests/state/StateFixture.h"

namespace {

using enum BattlePassReward::RewardType;

class HubProgressPanelTest : public StateFixture {
protected:
    /// Every level costs 10 points.
    void StartWithPoints(int points, int gems = 0) {
        StartInHub(*this, {.gems = gems, .prepare = [points] {
                               BattlePassBD& pass = *BattlePassBD::Instance();
                               std::ranges::fill(pass.pointsToLevel, 10);
                               pass.pointsEarned = points;
                               // The regular reward is 200 gold. The premium one is a random equip
                               // item shown as x3, with grade 2.
                               pass.rewards[0] = {Gold, 200, 0, false, RandomEquipItem, 3, 2, false};
                           }});
    }
    void Open() {
        Press("ButtonBattlePass");
        Wait(0.5);
    }
};

TEST_F(HubProgressPanelTest, OpensAtTheCurrentLevel) {
    StartWithPoints(4);
    EXPECT_FALSE(IsActive("ButtonBattlePass/Indicator"));
    Open();
    EXPECT_EQ(TextAt("Badge/_level"), "0");
    EXPECT_EQ(TextAt("Bar/_value"), "4/10");
    EXPECT_FALSE(IsActive("Level1/Slider/AvatarBack"));
    EXPECT_EQ(TextAt("Level1/RegularRewardPanel/_count"), "x200") << "the first row is in view";
    PressKey("Escape");

    // The points change while the panel is closed, so opening it again has to read them afresh. 45
    // points are four whole levels and 5 over.
    BattlePassBD::Instance()->pointsEarned = 45;
    Open();
    const Node& rows = NodeAt("Road/List/Content");
    EXPECT_EQ(rows.LocalPosition().y, rows.Require<Rect>().Size().y - 925);
    EXPECT_EQ(TextAt("Level4/Slider/AvatarBack/Text"), "Player12345");
    EXPECT_EQ(Get("Level4/Slider > Slider.value"), 1);
    // The 5 spare points do not show on the next row, whose slider stays at 0 until the level is
    // reached.
    EXPECT_EQ(Get("Level5/Slider > Slider.value"), 0);
    PressKey("Escape");

    BattlePassBD::Instance()->pointsEarned = 407;
    Open();
    EXPECT_EQ(TextAt("Badge/_level"), "40");
    // 407 points would leave 7 over after level 40, but there the bar shows full instead of 7/10.
    EXPECT_EQ(TextAt("Bar/_value"), "10/10");
}

TEST_F(HubProgressPanelTest, AReachedRewardIsPaidOnce) {
    StartWithPoints(10);
    EXPECT_TRUE(IsActive("ButtonBattlePass/Indicator"));
    Open();
    // 10 points reach level 1 exactly, so the second row must pay nothing.
    Press("Level2/RegularRewardPanel");
    EXPECT_EQ(Get("Bag.gem"), 0);
    Press("Level1/RegularRewardPanel");
    PressKey("Escape");
    Press("Level1/RegularRewardPanel");
    PressKey("Escape");
    EXPECT_TRUE(IsActive("ButtonBattlePass"));
    EXPECT_FALSE(IsActive("ButtonBattlePass/Indicator"));

    RestartGame(*this);
    EXPECT_EQ(Get("Bag.gold"), 200);
    EXPECT_EQ(Get("BattlePassBD.rewards[0].regularComplete"), true);
}

TEST_F(HubProgressPanelTest, ThePremiumTrackIsChargedOnceAndOpensTheRowsAlreadyReached) {
    // The premium track costs 1000 gems, one more than this purse holds.
    StartWithPoints(10, 999);
    Open();
    Press("Level1/PremiumRewardPanel");
    Press("HubProgressPanel.BuyPremiumBattlePassForGem");
    EXPECT_EQ(Get("Provider.premiumBattlePass"), false);
    Wallet().AddGem(1);
    Press("HubProgressPanel.BuyPremiumBattlePassForGem");
    EXPECT_EQ(Get("Bag.gem"), 0);
    EXPECT_TRUE(IsActive("Level1/PremiumRewardPanel/Indicator"));
    EXPECT_FALSE(IsActive("Level2/PremiumRewardPanel/Indicator"));

    Wallet().AddGem(1000);
    // There are enough gems for a second purchase, so the 1000 still there after the restart show
    // that an owned track is not charged again.
    Invoke("HubProgressPanel.BuyPremiumBattlePassForGem");
    Press("Level1/PremiumRewardPanel");
    Wait(1);
    EXPECT_EQ(TextAt("Received/Window/_count"), "x3");

    RestartGame(*this);
    EXPECT_EQ(Get("Bag.gem"), 1000);
    EXPECT_EQ(Get("Provider.premiumBattlePass"), true);
    ASSERT_EQ(Wallet().Items().size(), 1u);
    EXPECT_EQ(Wallet().Items()[0]->gradeLevel, 2);
}

}  // namespace
