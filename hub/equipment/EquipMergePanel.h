#pragma once

#include <array>

#include "hub/equipment/HubEquipPanel.h"
#include "hub/equipment/MergerBagSlotFab.h"

class Button;

/// The window that turns three equal items of the bag into one of the next grade.
class EquipMergePanel : public Component, public Single<EquipMergePanel> {
public:
    static constexpr int kSlots = ItemsForMerge::kItemsToMerge;

    std::vector<Handle<Node>> mergeSlots;
    Handle<Node> bagContent;
    Template<MergerBagSlotFab> bagSlotFab;
    Handle<Node> emptyHint;
    Handle<Node> completeMergePanel;
    Handle<Button> mergeButton;
    Handle<HubEquipPanel> hubEquipPanel;

    /// By merge slot: its item, and the cell that it came from.
    std::array<Handle<GameItem>, kSlots> mergeItems;
    std::array<Handle<MergerBagSlotFab>, kSlots> activeBagSlots;

    void ShowWindow();
    void HideWindow();
    void UpdateBagSection();

    void SetItemInMergeSlot(GameItem& targetItem, MergerBagSlotFab& fromBagSlot);
    /// Takes the slot's item out.
    void ClickOnMergeSlot(int index);
    void StartMergeProcess();
    /// Merges the three placed items and shows what they became.
    void ShowCompleteMergePanel();
    void HideCompleteMergePanel();

    DESCRIBE(EquipMergePanel,
             FIELDS(mergeSlots, bagContent, bagSlotFab, emptyHint, completeMergePanel, mergeButton, hubEquipPanel),
             STATE(mergeItems, activeBagSlots),
             METHODS(ShowWindow, HideWindow, ClickOnMergeSlot, StartMergeProcess, HideCompleteMergePanel))

private:
    bool IsFull() const;
    std::vector<MergerBagSlotFab*> Cells() const;
    // Only the cells that can join what is placed are left unlocked.
    void SetLockedForOther(const GameItem& item);
    void SetLockedForAll();
    void SetUnlockedForAvailable(const GameItem& item);
    void SetUnlockedForAll();
    void ClearFrame(const Node& slot);
    void ClearSlots();
};
