/*
 * Plays the gold and gem mines through their hub panel: collecting, doubling a full mine, opening,
 * upgrading, hourly speed bonuses and filling while the game is away. Tests enter with a chosen
 * purse, act on the panel, then compare the wallet, mine state and labels. Mines, Wallet and State
 * are live game state, so a test can write to them between presses, while ComeBack and Suspend let
 * time pass.
 */
#include "state/items/PriceLabel.h"
#include "tests/hub/EconomyFixture.h"

class HubMinePanelTest : public EconomyFixture {
protected:
    HubMinePanelTest() : EconomyFixture("MINES") {}

    /// Whether collecting that much gold brings the offer to double it.
    bool CollectGold(int stock) {
        // The stock is set directly, so whether it counts as a full mine depends on the capacity,
        // which is 300 before upgrades.
        Mines().goldMined = stock;
        Press("HubMinePanel.GetGold");
        return IsActive("BonusPopUp");
    }
};

TEST_F(HubMinePanelTest, TheSecondFullMineAndThenEveryThirdCanBeDoubled) {
    Enter({});
    EXPECT_FALSE(CollectGold(300));
    // One short of full does not count, so the 300 after it is the second full mine and brings the
    // offer.
    EXPECT_FALSE(CollectGold(299));
    ASSERT_TRUE(CollectGold(300));
    PressKey("Escape");
    Press("HubMinePanel.PopUpGetStandartReward");
    Invoke("HubMinePanel.PopUpGetStandartReward");
    Invoke("HubMinePanel.PopUpSendBonusRewardToPlayer");
    // Escape, one press and two repeated calls pay the held reward once and undoubled: 300 + 299 +
    // 300 = 899.
    EXPECT_EQ(Wallet().gold, 899);

    EXPECT_FALSE(CollectGold(300));
    EXPECT_FALSE(CollectGold(300));
    ASSERT_TRUE(CollectGold(300));
    Press("HubMinePanel.PopUpGetBonusReward");
    WatchAd(*this);
    EXPECT_EQ(TextAt("CollectedGold/TakeFX/_count"), "+600");
    ComeBack();
    // Two plain mines and a doubled one are added: 899 + 300 + 300 + 600 = 2099.
    EXPECT_EQ(Wallet().gold, 2099);
    EXPECT_EQ(Counted(Statistic::kGoldMined), 2099);
    EXPECT_EQ(State().totalWatchedAds, 1);
    EXPECT_EQ(Reported("double_mine_reward").size(), 1u);
}

TEST_F(HubMinePanelTest, TheGemMineIsPaidOnceAndItsPassPointsAreSaved) {
    // The gem mine costs 15000, so this purse is one coin short.
    Enter({.gold = 14999});
    EXPECT_FALSE(CanPress("HubMinePanel.UpgradeGemSpeed"));
    Invoke("HubMinePanel.UpgradeGemSpeed");
    Press("HubMinePanel.OpenGemMine");
    EXPECT_EQ(Mines().gemMiningSpeed, 0);
    EXPECT_EQ(ColorAt("ButtonOpenMine/_price"), kRed);

    Wallet().AddGold(15001);
    Press("HubMinePanel.OpenGemMine");
    // The save is copied right after the purchase and put back once the game is closed. The 20
    // pass points must therefore already be in the save the purchase made, not in one written
    // later.
    const std::string saved = ReadFile(kSaveFile);
    Invoke("HubMinePanel.OpenGemMine");
    EXPECT_EQ(Wallet().gold, 15000);
    Close();
    WriteFile(kSaveFile, saved);
    Start();
    WaitForGameStart(*this);
    EXPECT_EQ(PassPoints(), 20);
    EXPECT_FLOAT_EQ(Mines().gemMiningSpeed, 0.0001f);
}

TEST_F(HubMinePanelTest, EachMineIsUpgradedWithWhatTheOtherDigs) {
    Enter({.gold = 3100, .gems = 19, .prepare = [] { Mines().gemMiningSpeed = 0.0001f; }});
    EXPECT_EQ(TextAt("Gold/UpgradeSpeed/Param/EffectPanel/_text"), "0.1 ► 0.12");
    Press("HubMinePanel.UpgradeGoldSpeed");
    // Gold mine upgrades cost gems, and what is left of the 19 after the speed step is one too few
    // for capacity, which stays at 300 until another gem is added.
    Press("HubMinePanel.UpgradeGoldCapacity");
    EXPECT_EQ(Mines().goldMineCapacity, 300);
    Wallet().AddGem(1);
    for (const char* step : {"GoldCapacity", "GemSpeed", "GemCapacity"})
        Press(fmt::format("HubMinePanel.Upgrade{}", step));
    ComeBack();
    // Both purses end empty: 20 gems went on the two gold mine upgrades and 3100 gold on the two
    // gem mine upgrades.
    EXPECT_EQ(Wallet().gold + Wallet().gem, 0);
    EXPECT_FLOAT_EQ(Mines().goldMiningSpeed, 0.12f);
    EXPECT_FLOAT_EQ(Mines().gemMiningSpeed, 0.0002f);
    EXPECT_EQ(Mines().goldMineCapacity, 500);
    EXPECT_EQ(Mines().gemMineCapacity, 4);

    Wallet().AddGem(10000);
    while (CanPress("HubMinePanel.UpgradeGoldSpeed")) Press("HubMinePanel.UpgradeGoldSpeed");
    const int gems = Wallet().gem;
    Invoke("HubMinePanel.UpgradeGoldSpeed");
    EXPECT_EQ(Wallet().gem, gems);
    EXPECT_EQ(TextAt("Gold/UpgradeSpeed/Param/EffectPanel/_text"), "0.4");
}

TEST_F(HubMinePanelTest, TheSpeedBonusRunsAnHour) {
    Enter({.prepare = [] { Mines().gemMiningSpeed = 0.0001f; }});
    Press("HubMinePanel.AddGoldSpeedForAds");
    WatchAd(*this);
    // A repeated activation must not lengthen the bonus, or it would still be running after the
    // 3600 seconds below.
    Invoke("HubMinePanel.ACTIVATE_GOLD_BONUS");
    State().showAds = false;
    Press("HubMinePanel.AddGemSpeedForAds");
    Step();
    EXPECT_EQ(TextAt("Gem/AddedSpeedTimeLeft/Lines/_time"), "1:00:00");
    // With ads off the gem bonus starts without a video, so just the gold one is counted.
    EXPECT_EQ(State().totalWatchedAds, 1);
    EXPECT_EQ(PassPoints(), 2);

    ComeBack(1800);
    EXPECT_FALSE(CanPress("HubMinePanel.AddGoldSpeedForAds"));
    Suspend(1800);
    Step(2);
    EXPECT_TRUE(CanPress("HubMinePanel.AddGoldSpeedForAds"));
    // At 0.1 a second an hour digs at least 360, which the capacity cuts to 300.
    EXPECT_EQ(TextAt("CollectedGold/_count"), "300");
}

TEST_F(HubMinePanelTest, TheMinesFillWhileTheGameIsClosed) {
    Enter({.showAds = false, .prepare = [] { Mines().gemMiningSpeed = 0.0001f; }});
    ComeBack(600);
    // 600 seconds at 0.1 give 60, and the tolerance covers the time spent starting and closing.
    EXPECT_NEAR(std::stoi(TextAt("CollectedGold/_count")), 61, 2);
    PressKey("Escape");
    EXPECT_FALSE(IsActive("ButtonMine/Indicator"));

    ComeBack(10 * kHour);
    EXPECT_EQ(ColorAt("Collected/_count"), kGreen);
    Press("HubMinePanel.GetGem");
    PressKey("Escape");
    // The gems are taken but the gold mine is still full, which keeps the indicator lit.
    EXPECT_TRUE(IsActive("ButtonMine/Indicator"));

    ComeBack(30 * kDay);
    Press("HubMinePanel.GetGem");
    Press("HubMinePanel.PopUpGetBonusReward");
    Press("HubMinePanel.GetGold");
    PressKey("Escape");
    EXPECT_FALSE(IsActive("ButtonMine/Indicator"));
    // A full gem mine of 2 is taken plainly the first time and doubled the second: 2 + 4 = 6.
    EXPECT_EQ(Wallet().gem, 6);
    EXPECT_EQ(Wallet().gold, 300);
    EXPECT_EQ(State().totalWatchedAds, 0);
}
