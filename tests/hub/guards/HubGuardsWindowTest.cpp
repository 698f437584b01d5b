/*
 * Covers the guards window: navigation, buying a guard and its colours, training, and the roulette
 * that picks a booster. Tests change the guard data directly to reach a late stage, then act
 * through the window and check the wallet, the pass points and the guard itself. The roulette
 * takes about five seconds, so tests that need its result wait it out before going on.
 */
#include "hub/GuardModel.h"
#include "tests/hub/equipment/GearFixture.h"

namespace {

using Booster = EscortGuard::Booster;

class HubGuardsWindowTest : public GearFixture {
protected:
    // Looks the guard up on each call, so it can be used on both sides of a restart without
    // keeping a reference.
    static EscortGuard& Kind(int index = GuardIndex::Swordsman) { return BD::Instance()->guards[index]; }

    void OpenTraining() {
        Press("HubGuardsWindow.ShowWindow");
        Press("HubGuardsWindow.ShowUpgradePanel");
    }
};

TEST_F(HubGuardsWindowTest, TheBackKeyLeadsOutStepByStepAndTheHintShowsOnce) {
    StartInHub(*this);
    Press("HubGuardsWindow.ShowWindow");
    EXPECT_TRUE(IsActive("ButtonUpgrade/Hand"));
    EXPECT_FALSE(CanPress("Stats/Gold/ButtonMore"));
    Press("HubGuardsWindow.ShowGuardInfo");
    EXPECT_EQ(TextAt("Variation3/Name"), "Swordsman 3");
    PressKey("Escape");
    EXPECT_TRUE(IsActive("HubUI/Stats"));
    Press("HubGuardsWindow.ShowUpgradePanel");
    Press("BoosterHead/ButtonInfo");
    // Lists the open windows from the inside out; each press of Escape may close only the
    // innermost, so the next one must still be active in the following round.
    for (const char* innermost : {"GUARDS/BoosterInfo", "GUARDS/Training", "GUARDS"}) {
        EXPECT_TRUE(IsActive(innermost));
        PressKey("Escape");
        EXPECT_FALSE(IsActive(innermost));
    }
    EXPECT_TRUE(IsActive("[MAIN]"));
    EXPECT_TRUE(CanPress("Stats/Gold/ButtonMore"));
    Press("HubGuardsWindow.ShowWindow");
    EXPECT_FALSE(IsActive("ButtonUpgrade/Hand"));
}

TEST_F(HubGuardsWindowTest, AKindAndItsColoursArePaidForOnce) {
    StartInHub(*this, {.gems = 30});
    const int price = Kind(GuardIndex::Wizard).priceForOpen;
    // Gold and gems are enough for both purchases twice. One price and 15 gems left at the end
    // show that the direct repeats charged nothing.
    Bag::Instance()->gold = 2 * price;
    Press("HubGuardsWindow.ShowWindow");
    Press("HubGuardsWindow.SwitchGuard(wizard)");
    EXPECT_FALSE(CanPress("HubGuardsWindow.ShowUpgradePanel"));
    for (const char* purchase : {"HubGuardsWindow.BuyGuard", "HubGuardsWindow.UnlockColoring"}) {
        // Checked in both rounds: the colours stay locked before the guard is bought, and also
        // once it is bought but the colouring is not.
        EXPECT_FALSE(CanPress("HubGuardsWindow.SetBodyColor(3)"));
        Press(purchase);
        Invoke(purchase);
    }
    Press("HubGuardsWindow.SetBodyColor(3)");

    RestartGame(*this);
    EXPECT_TRUE(Kind(GuardIndex::Wizard).opened);
    EXPECT_EQ(Get("Bag.gold"), price);
    EXPECT_EQ(Get("Bag.gem"), 15);
    EXPECT_EQ(PassPoints(), 15);
    const auto& model = Kind(GuardIndex::Wizard).model2->At<GuardModel>("#0");
    // Compares the material itself, so the test fails if the colour was saved but not applied
    // after the restart.
    EXPECT_EQ(model.modelMaterialForColoring->GetColor(Material::kTintColor), model.colors[3]);
}

TEST_F(HubGuardsWindowTest, TrainingSkipsFullParametersAndEndsAtForty) {
    StartInHub(*this, {.gold = 4000 + 4100 + 9000});
    // With 10 + 10 + 10 + 8 = 38 steps done, only speed has room. The two random upgrades must
    // both land there, at 4000 and 4100 gold.
    Kind().powerUpgrade = Kind().critChanceUpgrade = Kind().critDamageUpgrade = 10;
    Kind().speedUpgrade = 8;
    OpenTraining();
    for (int i = 0; i < 2; ++i) Press("HubGuardsWindow.ButtonUpgradeRandomParameter");
    EXPECT_EQ(TextAt("Window/Parameters/Speed/_value"), "+0.50");
    EXPECT_FALSE(CanPress("HubGuardsWindow.ButtonUpgradeRandomParameter"));
    // 9000 gold is more than an upgrade has cost so far, so only the limit of 40 can stop this
    // call.
    Invoke("HubGuardsWindow.ButtonUpgradeRandomParameter");
    PressKey("Escape");
    EXPECT_EQ(Get("Summary/Parameters/Speed > Slider.value"), 10);
    PressKey("Escape");

    RestartGame(*this);
    EXPECT_EQ(Get("Bag.gold"), 9000);
    // The total covers the 38 steps set directly as well as the two bought here.
    EXPECT_EQ(Get("Provider.totalGuardUpgradesBuyed"), 40);
    EXPECT_EQ(PassPoints(), 4);
}

TEST_F(HubGuardsWindowTest, TheRouletteRunsToItsEndAndAlwaysChangesTheBooster) {
    constexpr int kChanges = 6;
    // 30 gems unlock the booster, six changes cost 10 each, and the last 9 are one short of a
    // seventh.
    StartInHub(*this, {.gems = 30 + kChanges * 10 + 9});
    OpenTraining();
    Press("HubGuardsWindow.UnlockBooster");
    // Leaving the training panel must not stop the roulette. Nothing is decided after 4.5 seconds;
    // 0.6 more lead past its end.
    PressKey("Escape");
    Wait(4.5);
    EXPECT_EQ(Kind().activeBooster, Booster::None);
    Wait(0.6);
    for (int i = 0; i < kChanges; ++i) {
        const Booster before = Kind().activeBooster;
        Press("HubGuardsWindow.ChangeBooster(false)");
        Wait(5.2);
        // The pick is random, so a single change could differ from the old booster by luck; six in
        // a row make a repeat likely to show.
        EXPECT_THAT(Kind().activeBooster, testing::Not(testing::AnyOf(before, Booster::None)));
    }
    Press("HubGuardsWindow.ChangeBooster(false)");
    EXPECT_FALSE(IsActive("Roulette"));
    EXPECT_EQ(Get("Bag.gem"), 9);
    // The unlock earns 4 points and each paid change 1; the refused one earns none.
    EXPECT_EQ(PassPoints(), 4 + kChanges);
}

TEST_F(HubGuardsWindowTest, AChangeByAdvertisementEarnsItsPointWhenTheRouletteStarts) {
    StartInHub(*this);
    // Gives the guard a booster without the paid unlock, so a change can be offered at once.
    Kind().activeBooster = Booster::Speed;
    OpenTraining();
    Press("HubGuardsWindow.ChangeBooster(true)");
    // Asking for the advertisement earns nothing yet; the point comes with the start of the
    // roulette.
    EXPECT_EQ(PassPoints(), 0);
    WatchAd(*this);
    EXPECT_TRUE(IsActive("Roulette"));
    EXPECT_EQ(PassPoints(), 1);

    Wait(5.2);
    PressKey("Escape");
    PressKey("Escape");
    Invoke("HubGuardsWindow.SelectBoosterStartProcess");
    EXPECT_TRUE(IsActive("HubUI/Stats")) << "a reward after the window has closed starts nothing";
}

}  // namespace
