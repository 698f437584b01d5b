/*
 * Merges a full set of equal items into one of the next grade. The arrays mergeItems,
 * activeBagSlots and mergeSlots share an index, so a place's item, its bag cell and its view
 * belong together. SetItemInMergeSlot fills a place and locks cells that no longer fit, and
 * ClickOnMergeSlot empties one and unlocks them. Placing an item does not take it out of the bag;
 * only ShowCompleteMergePanel changes or discards items.
 */
#include "hub/equipment/EquipMergePanel.h"

#include <algorithm>

#include "hub/HubUI.h"
#include "platform/animation/Animation.h"
#include "platform/ui/Label.h"
#include "platform/ui/widgets/Button.h"
#include "state/database/BD.h"
#include "state/items/Bag.h"
#include "state/items/ItemView.h"
#include "state/player/BattlePassBD.h"
#include "state/save/SaveGame.h"

REGISTER(EquipMergePanel)

namespace {

constexpr int kMergePassPoints = 5;

bool IsFilled(const Handle<GameItem>& entry) {
    return entry != nullptr;
}

bool AreEqual(const GameItem& a, const GameItem& b) {
    // The enchant level does not matter here, so items enchanted differently can merge.
    return a.ident == b.ident && a.gradeLevel == b.gradeLevel;
}

}  // namespace

void EquipMergePanel::ShowWindow() {
    UpdateBagSection();
    HubUI::Instance()->statsPanel->SetActive(false);
    node->SetActive(true);
}

void EquipMergePanel::HideWindow() {
    ClearSlots();
    hubEquipPanel->UpdateWindow();
    HubUI::Instance()->statsPanel->SetActive(true);
    node->SetActive(false);
}

void EquipMergePanel::UpdateBagSection() {
    // This destroys the cells that activeBagSlots refers to, so the merge slots must be cleared
    // before it runs.
    bagContent->DestroyChildren();
    const std::vector<GameItem*> items = Bag::Instance()->Items();
    for (int i = 0; i < std::ssize(items); ++i) {
        const auto takesItem = [&](const ItemsForMerge& group) { return group.Takes(*items[i]); };
        if (std::ranges::none_of(hubEquipPanel->itemsForMerge, takesItem)) continue;
        MergerBagSlotFab& cell = bagSlotFab.Make(*bagContent);
        cell.node->name = fmt::format("Item{}", i);
        // The index is the position in the whole bag. Items that no merge group takes are skipped,
        // so the numbers can have gaps.
        cell.index = i;
        cell.containItem = items[i];
        cell.node->Require<ItemView>().Show(*items[i]);
    }
    emptyHint->SetActive(bagContent->ChildCount() == 0);
}

bool EquipMergePanel::IsFull() const {
    return std::ranges::all_of(mergeItems, IsFilled);
}

void EquipMergePanel::SetItemInMergeSlot(GameItem& targetItem, MergerBagSlotFab& fromBagSlot) {
    // Picks the first empty place, which may be a gap left by ClickOnMergeSlot. One must be free:
    // in a full set the search ends past the last place and at() throws.
    const int index = static_cast<int>(std::ranges::find_if_not(mergeItems, IsFilled) - mergeItems.begin());
    mergeItems.at(index) = &targetItem;
    activeBagSlots[index] = &fromBagSlot;
    fromBagSlot.mergeSlotIndex = index;
    mergeSlots.at(index)->Require<Animation>().Play();
    mergeSlots[index]->Require<ItemView>().Show(targetItem);
    // The first place decides the kind. Cells of another kind are locked from then on, so the
    // later places need no comparison.
    if (index == 0) SetLockedForOther(targetItem);
    if (IsFull()) SetLockedForAll();
    mergeButton->interactable = IsFull();
}

void EquipMergePanel::ClickOnMergeSlot(int index) {
    if (!mergeItems.at(index)) return;
    ClearFrame(*mergeSlots.at(index));
    mergeSlots[index]->Require<Animation>().Play("RemoveItemFromMergeSlot");
    // Emptied before the search below, which must find only items that remain. If places 0 and 1
    // were filled and 0 is emptied, cells equal to the item in 1 are unlocked, and the next item
    // goes to 0.
    mergeItems[index] = nullptr;
    std::exchange(activeBagSlots[index], nullptr)->SetUnReady();
    if (const auto placed = std::ranges::find_if(mergeItems, IsFilled); placed != mergeItems.end()) {
        SetUnlockedForAvailable(**placed);
    } else {
        SetUnlockedForAll();
    }
    mergeButton->interactable = false;
}

std::vector<MergerBagSlotFab*> EquipMergePanel::Cells() const {
    std::vector<MergerBagSlotFab*> cells;
    for (const Node* child : bagContent->Children()) cells.push_back(&child->Require<MergerBagSlotFab>());
    return cells;
}

void EquipMergePanel::SetLockedForOther(const GameItem& item) {
    for (MergerBagSlotFab* cell : Cells()) {
        if (!AreEqual(item, *cell->containItem)) cell->SetLocked();
    }
}

void EquipMergePanel::SetLockedForAll() {
    for (MergerBagSlotFab* cell : Cells()) {
        if (!cell->isReady) cell->SetLocked();
    }
}

void EquipMergePanel::SetUnlockedForAvailable(const GameItem& item) {
    for (MergerBagSlotFab* cell : Cells()) {
        if (AreEqual(item, *cell->containItem)) cell->SetUnLocked();
    }
}

void EquipMergePanel::SetUnlockedForAll() {
    for (MergerBagSlotFab* cell : Cells()) cell->SetUnLocked();
}

void EquipMergePanel::ClearFrame(const Node& slot) {
    slot.At("GradeBack").SetActive(false);
    slot.At<Label>("Enchant/Text").SetText("");
}

// The bag's cells keep their state here; fresh ones come from UpdateBagSection, on closing the
// result or on the next ShowWindow.
void EquipMergePanel::ClearSlots() {
    for (const Node* slot : mergeSlots) {
        slot->Require<Animation>().Stop();
        ClearFrame(*slot);
        slot->At("Icon").SetActive(false);
    }
    mergeItems = {};
    activeBagSlots = {};
    mergeButton->interactable = false;
}

void EquipMergePanel::StartMergeProcess() {
    if (IsFull()) ShowCompleteMergePanel();
}

void EquipMergePanel::ShowCompleteMergePanel() {
    // The first item survives and is changed in place. The reference is taken before ClearSlots
    // empties the array.
    GameItem& item = *mergeItems.front();
    for (int i = 1; i < kSlots; ++i) mergeItems[i]->Discard();
    // At once, so that these three cannot merge again.
    ClearSlots();

    // The old effect has to be read before the grade changes. An item of grade 1 and enchant 4
    // becomes grade 2 and enchant 0, so the second text already counts the lost enchantment.
    completeMergePanel->At<Label>("EFFECT/_prev").SetText(item.GetEffectCurrValueInfo());
    ++item.gradeLevel;
    item.enchantLevel = 0;
    completeMergePanel->At<Label>("EFFECT/_next").SetText(item.GetEffectCurrValueInfo());
    completeMergePanel->At<ItemView>("ITEM").Show(item);
    completeMergePanel->At<Label>("ITEM/Descr").SetText(item.GetItemAttributeDescription());
    completeMergePanel->SetActive(true);

    BD::Instance()->AddAchievementProgress(AchievementIndex::Merges);
    BattlePassBD::Instance()->AddProgressPoints(kMergePassPoints);
    SaveGame::Instance()->SAVE();
}

void EquipMergePanel::HideCompleteMergePanel() {
    hubEquipPanel->UpdateMergeButtonIndicator();
    // The cells still show the discarded items and the old grade, so they are rebuilt before the
    // result closes.
    UpdateBagSection();
    completeMergePanel->SetActive(false);
}
