/*
 * Takes the equipment panel through sorting, wearing, enchanting, selling and buying, as a player
 * would by tapping. Items are put straight into the bag, then handled by their position, which
 * shifts whenever one is worn or sold. Most tests end with a restart and compare the reloaded bag
 * and wallet, so a result that was shown but not saved fails. Prices are read from the items
 * before a sale or an upgrade, and the wallet is filled to match them.
 */
#include "hub/HubUI.h"
#include "tests/hub/equipment/GearFixture.h"

namespace {

using namespace ItemIdent;
using HubEquipPanelTest = GearFixture;

TEST_F(HubEquipPanelTest, OpeningSortsTheBagCountsMergeGroupsAndShowsNewItemsOnce) {
    StartInHub(*this);
    // The worn wand leaves the bag, so two wands remain there and the bag holds 12 items in all.
    Wear(GiveItem(kWindWand));
    for (int i = 0; i < 2; ++i) GiveItem(kWindWand);
    for (int i = 0; i < 6; ++i) GiveItem(kSpyglass, 2);
    for (int i = 0; i < 3; ++i) GiveItem(kTomeOfTime, 3);
    GiveItem(kGoldenBowl, 2);
    // The items were added without any tap, so the hub's marks have to be refreshed by hand.
    HubUI::Instance()->UpdateHubIndicators();
    EXPECT_TRUE(IsActive("ButtonEquipment/IndicatorNew"));

    OpenEquipment();
    const Names items = BagItems();
    // Higher grades come first and names decide within a grade: tomes at 0 to 2, the bowl at 3,
    // spyglasses at 4 to 9, wands at 10 and 11.
    EXPECT_EQ((Names{items[0], items[3], items[4], items[11]}),
              (Names{"tomeOfTime 3 +0", "goldenBowl 2 +0", "spyglass 2 +0", "windWand 0 +0"}));
    // The badge counts neither items nor sets of three: six equal spyglasses and three equal tomes
    // still give 1.
    EXPECT_EQ(TextAt("ButtonMerge/Indicator/_count"), "1");
    EXPECT_TRUE(IsActive("Item0/IndicatorNew"));

    PressKey("Escape");
    EXPECT_FALSE(IsActive("ButtonEquipment/IndicatorNew"));
    OpenEquipment();
    EXPECT_FALSE(IsActive("Item0/IndicatorNew"));
}

TEST_F(HubEquipPanelTest, WearsOneOfAKindWhileASlotIsFree) {
    StartInHub(*this);
    for (const char* ident : {kSniperBow, kSniperBow, kVornerkerSword, kWindWand}) GiveItem(ident);
    OpenEquipment();
    const auto expectRefusal = [&](const char* text) {
        TapItem(0);
        EXPECT_FALSE(CanPress("HubEquipPanel.ItemInfoPanelButtonEquip"));
        EXPECT_EQ(TextAt("CantEquipText"), text);
        PressKey("Escape");
    };
    TapItem(0);
    Press("HubEquipPanel.ItemInfoPanelButtonEquip");
    // With one bow worn, position 0 is now the second bow.
    expectRefusal("You already wear one of these");
    TapItem(1);
    Press("HubEquipPanel.ItemInfoPanelButtonEquip");
    // Position 0 is still that second bow, so both refusals would apply; the missing slot is the
    // one that is told.
    expectRefusal("No free slot for this kind of item");

    Press("HubEquipPanel.ClickOnEquipSlot(0)");
    Press("HubEquipPanel.ItemInfoPanelButtonUnEquip");
    RestartGame(*this);
    EXPECT_EQ(BagItems(), (Names{"sniperBow 0 +0", "sniperBow 0 +0", "windWand 0 +0"}));
    // Emptying slot 0 must not move the sword up from slot 1.
    EXPECT_EQ(Get("Equipment.equipSlots[1].item.ident"), kVornerkerSword);
}

TEST_F(HubEquipPanelTest, EnchantsUpToTheResearchedLimit) {
    StartInHub(*this);
    const int limit = static_cast<int>(BD::Instance()->GetResearchEffectValue(Research::MaxEnchant));
    // One level below the limit, so a single purchase has to reach it.
    const int price = GiveItem(kRuggedArmor, 0, limit - 1).GetUpgardePrice();
    // One coin short: the press must change nothing, and the next level stays on offer.
    Bag::Instance()->gold = price - 1;
    OpenEquipment();
    TapItem(0);
    Press("HubEquipPanel.ItemInfoPanelButtonImprove");
    EXPECT_TRUE(Shows("Next level"));

    Bag::Instance()->gold = price + 9000;
    Press("HubEquipPanel.ItemInfoPanelButtonImprove");
    EXPECT_FALSE(Shows("Next level"));
    EXPECT_FALSE(CanPress("HubEquipPanel.ItemInfoPanelButtonImprove"));
    // The 9000 left over and the level after the restart show that the direct call does not go
    // past the limit.
    Invoke("HubEquipPanel.ItemInfoPanelButtonImprove");
    RestartGame(*this);
    EXPECT_EQ(Get("Bag.gold"), 9000);
    EXPECT_EQ(BagItems(), Names{fmt::format("ruggedArmor 0 +{}", limit)});
}

TEST_F(HubEquipPanelTest, SellsForGoldForGemsAndAfterAnAdvertisementForBoth) {
    StartInHub(*this);
    Wear(GiveItem(kSpyglass));
    GiveItem(kSpyglass);
    const int gold = GiveItem(kSpyglass).GetGoldSellPrice();
    // All three spyglasses are of the same grade and enchant level, so one gold price and one gem
    // price serve for every sale.
    const int gems = Bag::Instance()->Items()[0]->GetGemSellPrice();
    OpenEquipment();
    for (const char* sale : {"HubEquipPanel.SellItemForGold", "HubEquipPanel.SellItemForGem"}) {
        TapItem(0);
        Press("HubEquipPanel.ShowItemSellPanel");
        Press(sale);
    }
    // The third sale is of the worn spyglass, opened through its slot instead of the bag.
    Press("HubEquipPanel.ClickOnEquipSlot(4)");
    Press("HubEquipPanel.ShowItemSellPanel");
    Press("HubEquipPanel.ButtonSellBoth");
    // Still the gold of the first sale alone: the sale for both pays only after the advertisement.
    EXPECT_EQ(Get("Bag.gold"), gold);
    WatchAd(*this);
    // The item is already gone, so a repeated reward must not pay or count again; the perk ends at
    // 3 for three sales.
    Invoke("HubEquipPanel.SellItemForBoth");

    RestartGame(*this);
    EXPECT_EQ(Get("Bag.gold"), 2 * gold);
    EXPECT_EQ(Get("Bag.gem"), 2 * gems);
    EXPECT_EQ(BagItems(), Names{});
    EXPECT_FALSE(Equipment::Instance()->ItemAlreadyEquipped(kSpyglass));
    EXPECT_EQ(BD::Instance()->perks[PerkIndex::Trader].currProgress, 3);
}

TEST_F(HubEquipPanelTest, ALateRewardSellsNeitherAWithdrawnItemNorAnother) {
    // Has to be set before the hub starts. The advertisement then does not come, and the reward
    // can be delivered by hand at a chosen moment.
    options.offline = true;
    StartInHub(*this);
    GiveItem(kGoldenBowl);
    GiveItem(kSpyglass);
    OpenEquipment();
    for (const bool anotherIsUp : {false, true}) {
        TapItem(0);
        Press("HubEquipPanel.ShowItemSellPanel");
        Press("HubEquipPanel.ButtonSellBoth");
        WaitAndPress("AdsManager.HideLoadAdUI");
        // The two presses leave the sale and then the item, withdrawing the offer before the
        // reward arrives.
        PressKey("Escape");
        PressKey("Escape");
        // In the second round another item is up for sale when the reward arrives, and it must not
        // be sold in place of the first.
        if (anotherIsUp) {
            TapItem(1);
            Press("HubEquipPanel.ShowItemSellPanel");
        }
        Invoke("HubEquipPanel.SellItemForBoth");
    }
    EXPECT_EQ(BagItems().size(), 2);
    EXPECT_EQ(Get("Bag.gold"), 0);
}

TEST_F(HubEquipPanelTest, ThePurchaseThatEarnsThePerkLowersThePriceAtOnce) {
    // One purchase at the old price of 25, one at the lowered 20, and 19 left, which is one short
    // of a third.
    StartInHub(*this, {.gems = 25 + 20 + 19});
    Perk& perk = BD::Instance()->perks[PerkIndex::Regular];
    // One step from completion, so the first purchase earns the perk and the label must read 20
    // right after it.
    perk.currProgress = perk.targetProgress - 1;
    OpenEquipment();
    Press("HubEquipPanel.ShowPurchasePanel");
    for (int i = 0; i < 2; ++i) {
        Press("HubEquipPanel.PurchaseRandomItem");
        WaitAndPress("Bought/Window/ButtonOk");
        EXPECT_EQ(TextAt("ButtonPurchase/Icon/_price"), "20");
    }
    Press("HubEquipPanel.PurchaseRandomItem");
    EXPECT_EQ(TextAt("_purchaseCount"), "Items bought: 2");
    PressKey("Escape");
    EXPECT_TRUE(IsActive("HubUI/Stats"));
    EXPECT_TRUE(IsActive("Cells/Item1"));

    RestartGame(*this);
    EXPECT_EQ(Get("Bag.gem"), 19);
    EXPECT_EQ(BagItems().size(), 2);
    EXPECT_EQ(PassPoints(), 4);
}

TEST_F(HubEquipPanelTest, LeavingByACounterClosesItsPopUps) {
    StartInHub(*this);
    GiveItem(kSpyglass);
    OpenEquipment();
    TapItem(0);
    // Leaves the panel by another way than its own close button while the item's details are still
    // open.
    Press("Stats/Leadership/ButtonMore");
    PressKey("Escape");
    OpenEquipment();
    EXPECT_FALSE(IsActive("EQUIPMENT/ItemInfo"));
}

}  // namespace
