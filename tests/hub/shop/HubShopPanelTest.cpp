/*
 * Tests the hub shop: daily offers with limited uses, gold amounts that grow with upgrades, and
 * rewards that wait for an ad. UseEveryDailyOffer empties a day's offers, and the first test
 * repeats it after different absences. Final totals are compared at the end, so an extra payment
 * anywhere shows up.
 */
#include "tests/state/StateFixture.h"

namespace {

class HubShopPanelTest : public StateFixture {
protected:
    /// Presses each daily offer once more than it allows.
    void UseEveryDailyOffer() {
        EXPECT_TRUE(IsActive("ButtonShop/Indicator"));
        Press("ButtonShop");
        for (const auto& [offer, uses] : {std::pair{"BuyGold(0)", 1}, {"BuyGold(1)", 3}, {"BuyGem(0)", 2}}) {
            // The loop runs once past the limit, and that last press must not open the received
            // window.
            for (int use = 0; use <= uses; ++use) {
                Press(std::string("HubShopPanel.") + offer);
                EXPECT_EQ(IsActive("SHOP/Received"), use < uses) << offer;
                if (use < uses) PressKey("Escape");
            }
        }
        PressKey("Escape");
        EXPECT_FALSE(IsActive("ButtonShop/Indicator"));
    }
};

TEST_F(HubShopPanelTest, DailyOffersRunOutAndComeBackOnANewDay) {
    StartInHub(*this, {.showAds = false});
    UseEveryDailyOffer();
    RestartGame(*this, 600);
    EXPECT_FALSE(IsActive("ButtonShop/Indicator"));
    // Ten minutes and 18 hours together are less than a full day, so the offers do not wait 24
    // hours after use. Thirty days still bring back a single set.
    for (const double absence : {kDay * 0.75, kDay * 30}) {
        RestartGame(*this, absence);
        UseEveryDailyOffer();
    }
    for (const std::string late : {"GoldForFree", "GoldForAds", "DiamondsForAds"}) {
        Invoke("HubShopPanel.Send" + late + "ToPlayer");
    }
    // Three rounds pay 150 free gold and three times 300 each, and the late calls above add
    // nothing.
    EXPECT_EQ(Get("Bag.gold"), 3 * (150 + 3 * 300));
    EXPECT_EQ(Get("Bag.gem"), 3 * 20);
    EXPECT_EQ(Get("Provider.totalWatchedAds"), 0);
    EXPECT_FLOAT_EQ(Get("GoldPanel/GoldAds > CanvasGroup.alpha"), 0.2f);
}

TEST_F(HubShopPanelTest, GoldGrowsWithUpgradesAndAdsPayOnceWatched) {
    StartInHub(*this, {.gems = 290, .prepare = [] { Db().heroUpgrades[0].staticStep = 1; }});
    Press("ButtonShop");
    // One upgrade step raises the offers by a twelfth: 150 becomes 162.5, shown as 162, and 300
    // becomes 325.
    EXPECT_EQ(TextAt("GoldFree/Header/Text"), "162");
    Press("HubShopPanel.BuyGold(2)");
    EXPECT_EQ(Get("Bag.gold"), 0);

    for (const std::string offer : {"BuyGold(1)", "BuyGem(0)"}) {
        Press("HubShopPanel." + offer);
        EXPECT_FALSE(IsActive("SHOP/Received"));
        WatchAd(*this);
        WaitAndPress("Received/Window/ButtonOk");
    }
    EXPECT_EQ(TextAt("GoldAds/ButtonBUY/Indicator/_count"), "2");
    // The ad brought 10 gems to the 290, which meets the price of 300 that was out of reach
    // before.
    Press("HubShopPanel.BuyGold(2)");

    RestartGame(*this);
    EXPECT_EQ(Get("Bag.gold"), 325 + 2275);
    EXPECT_EQ(Get("Bag.gem"), 0);
    EXPECT_EQ(Get("Provider.totalWatchedAds"), 2);
}

}  // namespace
