#pragma once

#include "hub/HubPanel.h"
#include "hub/equipment/BagSlotFab.h"
#include "platform/scene/Single.h"
#include "platform/scene/Template.h"
#include "state/items/Price.h"

class EquipForgePanel;
class GameItem;

/// The bag's items of one ident and grade.
struct ItemsForMerge {
    static constexpr int kItemsToMerge = 3;
    static constexpr int kHighestMergedGrade = 2;

    /// The first of them.
    Handle<GameItem> item;
    int grade = 0;
    int itemsCount = 0;

    bool Takes(const GameItem& other) const;

    DESCRIBE(ItemsForMerge, STATE(item, grade, itemsCount))
};

/// The equipment screen: the worn items and the bag, with the windows that enchant, wear, sell and buy items. It hosts
/// the merge and forge windows.
class HubEquipPanel : public HubPanel, public Single<HubEquipPanel> {
public:
    /// A child for each of Equipment's slots.
    Handle<Node> equipSlotsContent;
    Handle<Node> bagContent;
    Template<BagSlotFab> bagSlotFab;
    Handle<Node> emptyBagHint;
    Handle<Node> itemInfoPanel;
    Handle<Node> itemSellPopUp;
    Handle<Node> purchasePanel;
    Handle<Node> purchasePopUp;
    Handle<EquipForgePanel> equipForgePanel;
    /// The groups that can merge, as last counted.
    std::vector<ItemsForMerge> itemsForMerge;

    void ShowPanel() override;
    void HidePanel() override;
    /// Closes the innermost window, unless that is the merge window.
    void ButtonEscape() override;

    void UpdateWindow();
    void UpdateEquipSlots();
    void UpdateBag();
    void UpdateMergeButtonIndicator();
    void UpdateForgeButtonIndicator();
    /// All that follows from which items are where.
    void UpdateItems();

    void ClickOnEquipSlot(int slotIndex);
    void ClickOnBagSlot(const BagSlotFab& fromSlot);
    void ShowItemInfoPanel(GameItem& item, int itemIndex, bool isEquipped);
    void ItemInfoPanelButtonImprove();
    void ItemInfoPanelButtonEquip();
    void ItemInfoPanelButtonUnEquip();

    void ShowItemSellPanel();
    void SellItemForGold() { Sell(true, false); }
    void SellItemForGem() { Sell(false, true); }
    void ButtonSellBoth();
    /// The advertisement's reward, which may come late: it holds only while the offered item is still up for sale.
    void SellItemForBoth();

    void ShowPurchasePanel();
    void HidePurchasePanel();
    void PurchaseRandomItem();

    // The two dots of the hub's equipment button.
    bool ShowAvailableActionIndicator() const;
    bool ShowNewItemsIndicator() const;
    /// Recounts `itemsForMerge`. Six equal items are one group.
    int GetMergeItemCount();

    DESCRIBE(HubEquipPanel, BASE(HubPanel), FIELDS(equipSlotsContent, bagContent, bagSlotFab, emptyBagHint),
             FIELDS(itemInfoPanel, itemSellPopUp, purchasePanel, purchasePopUp, equipForgePanel),
             STATE(itemsForMerge, _infoItem, _infoItemIndex, _isEquipped),
             METHODS(UpdateWindow, ClickOnEquipSlot, ItemInfoPanelButtonImprove, ItemInfoPanelButtonEquip),
             METHODS(ItemInfoPanelButtonUnEquip, ShowItemSellPanel, SellItemForGold, SellItemForGem, ButtonSellBoth),
             METHODS(SellItemForBoth, ShowPurchasePanel, HidePurchasePanel, PurchaseRandomItem, GetMergeItemCount))

private:
    void SortItemsInBag();
    void UpdateItemInfoPanel();
    void FinishWithItem();
    void Sell(bool forGold, bool forGems);
    Price RandomItemPrice() const;
    void UpdatePurchasePanel();
    void ShowPurchasePopUp(const GameItem& item);

    /// The item in the item window, and its equip slot or its position in the bag.
    Handle<GameItem> _infoItem;
    int _infoItemIndex = 0;
    bool _isEquipped = false;
    Handle<GameItem> _offeredItem;
};
