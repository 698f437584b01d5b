/*
 * Checks the forge from its purchase through its last speed upgrade to the items it hands out.
 * Progress is made both across restarts and while the game is suspended with the panel open.
 * Purchases and pickups are repeated by direct calls, and the restart that follows shows whether
 * the saved result changed more than once.
 */
#include "state/player/Mining.h"
#include "tests/hub/equipment/GearFixture.h"

namespace {

// Long enough for one item at the craft speed of 1 that the second test sets.
constexpr double kCraftSeconds = 50001;

class EquipForgePanelTest : public GearFixture {
protected:
    void Open() {
        OpenEquipment();
        Press("EquipForgePanel.ShowPanel");
    }
};

TEST_F(EquipForgePanelTest, IsPaidForOnceAndSpeedsUpToItsLastStep) {
    StartInHub(*this, {.gold = 9999});
    Open();
    Press("EquipForgePanel.UnLockCrafting");
    EXPECT_FALSE(CanPress("EquipForgePanel.UpgradeCraftSpeed"));
    // The forge costs 10000, so 9999 was one short. 20000 would pay twice, and the 10000 left
    // prove that the second call took nothing.
    Bag::Instance()->gold = 20000;
    Press("EquipForgePanel.UnLockCrafting");
    Invoke("EquipForgePanel.UnLockCrafting");
    EXPECT_EQ(Get("Bag.gold"), 10000);
    EXPECT_EQ(PassPoints(), 15);

    Mine& forge = BD::Instance()->mines[MineIndex::Forge];
    // One step below the last, so a single purchase must reach the top and disable the button.
    forge.currSpeedStep = forge.speedSteps.LastIndex() - 1;
    const float topSpeed = forge.speedSteps.back().value;
    Bag::Instance()->gold = forge.GetSpeedUpgradePrice() + 500000;
    Press("EquipForgePanel.UpgradeCraftSpeed");
    EXPECT_FALSE(CanPress("EquipForgePanel.UpgradeCraftSpeed"));
    Invoke("EquipForgePanel.UpgradeCraftSpeed");
    RestartGame(*this);
    EXPECT_EQ(Get("Bag.gold"), 500000);
    EXPECT_EQ(Mining::Instance()->craftSpeed, topSpeed);
    EXPECT_EQ(Reported("buy_crafting_mine").size(), 1u);
}

TEST_F(EquipForgePanelTest, HandsOutWhatWasFinishedOfflineOrInView) {
    StartInHub(*this, {.prepare = [] { Mining::Instance()->craftSpeed = 1; }});
    RestartGame(*this, kCraftSeconds);
    EXPECT_TRUE(IsActive("ButtonEquipment/Indicator"));
    Open();
    // Noted before the restart, so the pickup can be checked against the very item that was
    // waiting.
    const std::string waiting = Provider::Instance()->craftedItem->ident;

    RestartGame(*this);
    Open();
    Press("EquipForgePanel.ButtonGetItem");
    WaitAndPress("Taken/Window/ButtonOk");
    Invoke("EquipForgePanel.ButtonGetItem");
    EXPECT_EQ(BagItems(), Names{waiting + " 0 +0"});
    EXPECT_TRUE(Shows("Nothing forged yet"));
    EXPECT_FALSE(IsActive("ButtonForge/Indicator"));

    // The panel stays open this time, so the finished item has to appear without reopening it.
    Suspend(kCraftSeconds);
    WaitAndPress("EquipForgePanel.ButtonGetItem", 1);
    RestartGame(*this);
    EXPECT_EQ(BagItems().size(), 2);
    EXPECT_FALSE(IsActive("ButtonEquipment/Indicator"));
}

}  // namespace
