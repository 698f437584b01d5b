/*
 * Buys upgrades for skills, hero, escort and income and checks the price, the limits and the
 * reporting. The first test runs a table of purchases, trying each with one coin too few and then
 * with the exact price, and reads the results again after a restart. The second holds plenty of
 * gold and makes calls that have nothing to sell. Show opens the panel when needed and picks the
 * category whose buttons are to be pressed.
 */
#include "tests/state/StateFixture.h"

namespace {

class HubUpgradesPanelTest : public StateFixture {
protected:
    void Show(const std::string& category) {
        // The panel may still be open from an earlier call, in which case only the category
        // changes.
        if (!IsActive("UPGRADE")) Press("ButtonUpgrades");
        WaitAndPress("HubUpgradesPanel.SwitchCategory(\"" + category + "\")");
    }
};

TEST_F(HubUpgradesPanelTest, EveryPurchaseTakesExactlyItsPriceAndIsSaved) {
    StartInHub(*this);
    BD& bd = Db();
    struct Purchase {
        const char* category;
        std::string button;
        int price;
        // Opening a locked entry is paid for like an upgrade but does not advance the achievement.
        bool countsAsUpgrade;
        const char* field;
        Json after;
    };
    // Prices are read while the table is built, before any purchase can move an entry to its next,
    // differently priced step.
    const auto priceOf = [](const auto& list, int index) { return list.at(index).GetUpgradeGoldPrice(); };
    const std::vector<Purchase> purchases{
        {"ACTION", "ButtonUpgradeLeaderShip", bd.leadershipPrice.at(3), true, "Provider.leadership", 4},
        {"ACTION", "ButtonUpgradeSkill(0)", priceOf(bd.skills, 0), true, "BD.skills[0].currLevel", 1},
        {"ACTION", "ButtonOpenSkill(1)", priceOf(bd.skills, 1), false, "BD.skills[1].currLevel", 0},
        {"HERO", "ButtonUpgradeHeroParam(1)", priceOf(bd.heroUpgrades, 1), true, "BD.heroUpgrades[1].staticStep", 1},
        {"HERO", "ButtonOpenHeroParam(3)", priceOf(bd.heroUpgrades, 3), false, "BD.heroUpgrades[3].opened", true},
        {"ESCORT", "ButtonUpgradeEscortParam(2)", priceOf(bd.formationUpgrades, 2), true,
         "BD.formationUpgrades[2].staticStep", 1},
        {"ESCORT", "ButtonOpenEscortParam(3)", priceOf(bd.formationUpgrades, 3), false,
         "BD.formationUpgrades[3].opened", true},
        {"INCOME", "ButtonUpgradeIncomeParam(0)", priceOf(bd.incomeUpgrades, 0), true,
         "BD.incomeUpgrades[0].staticStep", 1},
        {"INCOME", "ButtonOpenIncomeParam(1)", priceOf(bd.incomeUpgrades, 1), false, "BD.incomeUpgrades[1].opened",
         true},
    };
    int upgrades = 0;
    for (const Purchase& purchase : purchases) {
        SCOPED_TRACE(purchase.button);
        // One coin short, the press must leave the field as it was. Adding that coin makes the
        // purse exactly the price, so the counter must then show 0.
        Wallet().gold = purchase.price - 1;
        Show(purchase.category);
        Press("HubUpgradesPanel." + purchase.button);
        EXPECT_NE(Get(purchase.field), purchase.after);

        Wallet().AddGold(1);
        Press("HubUpgradesPanel." + purchase.button);
        EXPECT_EQ(TextAt("Stats/Gold/_value"), "0");
        upgrades += purchase.countsAsUpgrade;
        EXPECT_EQ(bd.achievements.at(AchievementIndex::Upgrades).currProgress, upgrades);
    }
    EXPECT_EQ(TextAt("Stats/Leadership/_value"), "4");
    RestartGame(*this);
    for (const Purchase& purchase : purchases) EXPECT_EQ(Get(purchase.field), purchase.after) << purchase.field;
}

TEST_F(HubUpgradesPanelTest, APurchaseWithoutANextStepTakesNothing) {
    constexpr int kGold = 1'000'000;
    StartInHub(*this, {.gold = kGold});
    BD& bd = Db();
    // Leadership equal to the size of the price list points past its last entry, so there is no
    // further price to pay.
    State().leadership = static_cast<int>(bd.leadershipPrice.size());
    bd.skills.at(0).currLevel = bd.skills.at(0).levels.LastIndex();
    bd.heroUpgrades.at(0).staticStep = bd.heroUpgrades.at(0).steps.LastIndex();
    for (const char* category : {"ACTION", "HERO"}) {
        Show(category);
        // The calls cover entries at their last step, upgrades of entries not yet opened, opening
        // what is already open, and opening one whose predecessor is still locked.
        for (const std::string call :
             {"ButtonUpgradeLeaderShip", "ButtonUpgradeSkill(0)", "ButtonUpgradeSkill(1)", "ButtonOpenSkill(0)",
              "ButtonOpenSkill(2)", "ButtonUpgradeHeroParam(0)", "ButtonUpgradeHeroParam(3)", "ButtonOpenHeroParam(0)",
              "ButtonOpenHeroParam(4)"}) {
            EXPECT_FALSE(CanPress("HubUpgradesPanel." + call)) << call;
            // The direct call gets past the unavailable button, so the method has to keep the gold
            // untouched by itself.
            Invoke("HubUpgradesPanel." + call);
            EXPECT_EQ(Get("Bag.gold"), kGold) << call;
        }
    }
    Press("HubUpgradesPanel.ButtonOpenHeroParam(3)");
    // Opening parameter 3 unlocks the offer to open parameter 4, which was refused in the loop
    // above.
    EXPECT_TRUE(CanPress("HubUpgradesPanel.ButtonOpenHeroParam(4)"));
}

TEST_F(HubUpgradesPanelTest, ClosingReportsNewStepsOnce) {
    StartInHub(*this, {.gold = 1000});
    Show("HERO");
    Press("HubUpgradesPanel.ButtonUpgradeHeroParam(0)");
    PressKey("Escape");
    Show("HERO");
    // The second visit buys nothing, so closing again must not send another report.
    PressKey("Escape");
    EXPECT_EQ(Get("Provider.totalUpgradesBuyed"), 1);
    EXPECT_EQ(ReportedAttribute("Upgrades Buyed").size(), 1u);
}

}  // namespace
