/*
 * Shows what the player owns: the equipment with its trader and merging, the forge, the guards and
 * the hero. The walks start in the hub with fixed progress and money, and two of them use
 * `prepare` to change the game's singletons before the first press. Later pictures depend on
 * earlier presses, such as an item sold or a panel closed, so the order within a walk matters.
 */
#include <span>

#include "state/database/BD.h"
#include "state/items/Bag.h"
#include "state/items/Equipment.h"
#include "state/player/Mining.h"
#include "tools/playtest/Boot.h"
#include "tools/playtest/tour/Tour.h"

namespace {

void GiveItems() {
    const BD& bd = *BD::Instance();
    Bag& bag = *Bag::Instance();
    Equipment& equipment = *Equipment::Instance();
    for (const char* ident : {ItemIdent::kVornerkerSword, ItemIdent::kHealersRobe, ItemIdent::kAmuletProtection}) {
        // An item enters the bag first, and the reference that comes back is then put into the
        // slot that suits it.
        GameItem& worn = bag.AddGameItem(*bd.FindItem(ident), 2, 1);
        equipment.GetSlotForEquip(worn)->Put(worn);
    }
    for (int i = 0; i < std::ssize(bd.equipItems); ++i) {
        // The remainders spread the variations: item 5 gets 1 and 2 and is marked new, as is each
        // fifth one. Since 4 and 3 share no factor, twelve items in a row go through all twelve
        // pairs.
        bag.AddGameItem(*bd.equipItems[i], i % 4, i % 3).isNew = i % 5 == 0;
    }
    // Three rings and three spyglasses, so that there are threes to choose from when the equipment
    // walk merges.
    for (int i = 0; i < 3; ++i) {
        bag.AddGameItem(*bd.FindItem(ItemIdent::kFlamingRing), 1, i).isNew = false;
        bag.AddGameItem(*bd.FindItem(ItemIdent::kSpyglass)).isNew = false;
    }
}

}  // namespace

TOUR_WALK(equipment) {
    StartInHub(tour, {.lastCompletedWorld = kWorldWithBanner, .gold = 12480, .gems = 86, .prepare = GiveItems});
    tour.Press("HubUI.ShowPanel(EQUIPMENT)");
    tour.Visit("bag");
    tour.Press("BagSlotFab.OnPointerClick");
    tour.Visit("item");
    tour.Press("HubEquipPanel.ShowItemSellPanel");
    tour.Visit("sell");
    tour.Press("HubEquipPanel.SellItemForGold");
    // The sold item is gone, so the walk goes on with one that is worn.
    tour.Press("HubEquipPanel.ClickOnEquipSlot(0)");
    tour.Press("HubEquipPanel.ItemInfoPanelButtonImprove");
    tour.Visit("worn-item");
    tour.PressKey("Escape");

    tour.Press("HubEquipPanel.ShowPurchasePanel");
    tour.Visit("trader");
    tour.Press("HubEquipPanel.PurchaseRandomItem");
    tour.Visit("bought");
    tour.Press("Bought/Window/ButtonOk");
    tour.PressKey("Escape");

    tour.Press("EquipMergePanel.ShowWindow");
    tour.Visit("merge");
    // The span looks into the list of children without copying it, so a press must not add or
    // remove cells while the loop runs. There must be at least three of them.
    for (const Node* cell : std::span(tour.NodeAt("MERGER/Window/Bag/List/Content/Cells").Children()).first(3)) {
        tour.Press(cell->Path());
    }
    tour.Visit("merge-ready");
    tour.Press("EquipMergePanel.StartMergeProcess");
    tour.Visit("merged");
}

TOUR_WALK(forge) {
    // No items are given here, which is what leaves both the bag and the merging window empty.
    StartInHub(tour, {.lastCompletedWorld = kWorldWithBanner, .gold = 12480});
    tour.Press("HubUI.ShowPanel(EQUIPMENT)");
    tour.Visit("empty-bag");
    tour.Press("EquipMergePanel.ShowWindow");
    tour.Visit("nothing-to-merge");
    tour.Press("EquipMergePanel.HideWindow");
    tour.Press("EquipForgePanel.ShowPanel");
    tour.Visit("locked");
    tour.Press("EquipForgePanel.UnLockCrafting");
    // The time is worked out from the rate, so it holds when the rate changes. Each absence is
    // worth 0.6 of an item: the first leaves the work unfinished, and the second brings it to 1.2,
    // past the end. At a rate of 0.001 each would last 600 seconds.
    tour.Suspend(0.6 / Mining::kCraftPerSecond);
    tour.Visit("working", 0.8);
    tour.Suspend(0.6 / Mining::kCraftPerSecond);
    tour.Visit("finished");
    tour.Press("EquipForgePanel.ButtonGetItem");
    tour.Visit("taken");
}

TOUR_WALK(guards) {
    StartInHub(tour, {.lastCompletedWorld = kWorldWithBanner, .gold = 12480, .gems = 86});
    tour.Press("HubGuardsWindow.ShowWindow");
    tour.Visit("swordsman");
    tour.Press("HubGuardsWindow.ShowGuardInfo");
    tour.Visit("levels");
    tour.PressKey("Escape");
    tour.Press("HubGuardsWindow.ShowUpgradePanel");
    // Which parameters go up is left to chance, so the training picture can differ in its numbers.
    for (int i = 0; i < 9; ++i) tour.Press("HubGuardsWindow.ButtonUpgradeRandomParameter");
    tour.Visit("training");
    tour.Press("BoosterHead/ButtonInfo");
    tour.Visit("boosters");
    tour.PressKey("Escape");
    tour.Press("HubGuardsWindow.UnlockBooster");
    tour.Visit("roulette");
    // The same screen again after a pause, once the roulette has had time to stop.
    tour.Visit("boosted", 5);
    tour.PressKey("Escape");
    tour.Press("HubGuardsWindow.UnlockColoring");
    tour.Press("HubGuardsWindow.SetBodyColor(2)");
    tour.Visit("recoloured");
    // The swordsman is missing because the window was pictured with him at the start. The names
    // are std::string, since a literal and a plain char pointer cannot be joined with +.
    for (const std::string kind : {"archer", "barbarian", "wizard"}) {
        tour.Press("HubGuardsWindow.SwitchGuard(" + kind + ")");
        tour.Visit(kind);
    }
}

TOUR_WALK(hero) {
    StartInHub(tour, {.lastCompletedWorld = kWorldWithBanner, .gems = 12, .prepare = [] {
                          // Marks one perk as completed, so that the list shows such a perk too.
                          BD::Instance()->perks[PerkIndex::Dreaded].isCompleted = true;
                      }});
    tour.Press("HubUI.ShowPanel(HERO)");
    tour.Visit("profile");
    tour.Press("HubHeroPanel.ShowAvatarSelector");
    tour.Visit("avatars");
    tour.Press("HubHeroPanel.SelectAvatarInSelector(3)");
    tour.Press("HubHeroPanel.ShowPerksPanel");
    tour.Visit("perks");
    tour.Press("HubHeroPanel.HidePerksPanel");
    tour.Press("HubCustomizePanel.ShowPanel");
    tour.Visit("flag");
    tour.Press("HubCustomizePanel.ClickOnColorButton(1)");
    tour.Press("HubCustomizePanel.ClickOnEmblemButton(9)");
    // Pictured with the colour and the emblem chosen but before anything is pressed to buy them.
    tour.Visit("flag-tried-on");
}
