/*
 * Runs the hub's equipment screen: it draws the worn items and the bag, and carries out
 * enchanting, wearing, taking off, selling and buying. A click on a slot or cell leads to
 * ShowItemInfoPanel, which records the item, its index and whether it is worn; the window's
 * buttons then act on that record. Wearing, taking off and selling end in FinishWithItem, which
 * drops the record, redraws, closes the windows and saves. The items themselves live in Bag and
 * Equipment, and the cells are redrawn from there.
 */
#include "hub/equipment/HubEquipPanel.h"

#include <algorithm>

#include "hub/HubUI.h"
#include "hub/equipment/EquipForgePanel.h"
#include "hub/shared/NextStep.h"
#include "platform/animation/Animation.h"
#include "platform/ui/Label.h"
#include "platform/ui/text/Unicode.h"
#include "services/ads/AdOffers.h"
#include "services/localization/Tr.h"
#include "state/database/BD.h"
#include "state/items/Bag.h"
#include "state/items/Equipment.h"
#include "state/items/ItemView.h"
#include "state/items/PriceLabel.h"
#include "state/numbers/NumberText.h"
#include "state/player/BattlePassBD.h"
#include "state/player/GameStatistics.h"
#include "state/save/SaveGame.h"
#include "state/shared/AudioSounds.h"

REGISTER(HubEquipPanel)

namespace {

constexpr Price kRandomItemPrice = Gems(25);
constexpr Price kRegularCustomerPrice = Gems(20);
constexpr int kPurchasePassPoints = 2;

constexpr int kNoFreeSlotText = 228;
constexpr int kAlreadyWornText = 233;
constexpr int kItemsBoughtText = 305;

// Higher grades come first, then idents in order: "b" of grade 2 stands before "a" of grade 1.
// Items equal in both compare false either way, so the stable sort leaves them in their old order.
bool ComesBefore(const GameItem* a, const GameItem* b) {
    if (a->gradeLevel != b->gradeLevel) return a->gradeLevel > b->gradeLevel;
    return a->ident != b->ident && Unicode::Compare(a->ident, b->ident) < 0;
}

/// Empty when the item can be put on.
TextId WhyNotEquip(const GameItem& item) {
    Equipment& equipment = *Equipment::Instance();
    // A missing slot is reported ahead of a duplicate, so an item refused on both counts shows the
    // slot text.
    if (!equipment.SlotIsFreeForEquip(item)) return kNoFreeSlotText;
    // Goes by ident alone, so a copy of a worn item is refused whatever its grade.
    return equipment.ItemAlreadyEquipped(item.ident) ? TextId(kAlreadyWornText) : TextId();
}

}  // namespace

bool ItemsForMerge::Takes(const GameItem& other) const {
    return item && grade == other.gradeLevel && item->ident == other.ident;
}

void HubEquipPanel::ShowPanel() {
    HubPanel::ShowPanel();
    // Sorting comes before UpdateItems so that the cells are filled in the new order.
    SortItemsInBag();
    UpdateItems();
    UpdateForgeButtonIndicator();
    node->SetActive(true);
    HubUI::Instance()->UpdateHubIndicators();
    SaveGame::Instance()->SAVE();
}

void HubEquipPanel::HidePanel() {
    HubPanel::HidePanel();
    node->SetActive(false);
}

void HubEquipPanel::ButtonEscape() {
    // One press closes one layer: with the sell window open over the item window, the first closes
    // the sell window, the second the item window and the third the whole panel.
    if (purchasePanel->IsActiveSelf()) {
        HidePurchasePanel();
    } else if (equipForgePanel->node->IsActiveSelf()) {
        equipForgePanel->HidePanel();
    } else if (itemInfoPanel->IsActiveSelf()) {
        (itemSellPopUp->IsActiveSelf() ? itemSellPopUp : itemInfoPanel)->SetActive(false);
    } else if (!At("MERGER").IsActiveSelf()) {
        HidePanel();
    }
}

void HubEquipPanel::SortItemsInBag() {
    std::vector<GameItem*> items = bag->Items();
    std::ranges::stable_sort(items, ComesBefore);
    // The sorted vector is local, so the order is kept in the scene: moving the nodes to the last
    // place one after another leaves them as siblings in sorted order.
    for (GameItem* item : items) item->node->SetAsLastSibling();
}

void HubEquipPanel::UpdateWindow() {
    UpdateEquipSlots();
    UpdateBag();
}

void HubEquipPanel::UpdateItems() {
    UpdateWindow();
    UpdateMergeButtonIndicator();
}

void HubEquipPanel::UpdateEquipSlots() {
    const std::vector<EquipSlot>& slots = Equipment::Instance()->equipSlots;
    for (int i = 0; i < std::ssize(slots); ++i) {
        const GameItem* item = slots[i].item;
        equipSlotsContent->Child(i).At("Kind").SetActive(!item);
        Node& shown = equipSlotsContent->Child(i).At("INPUT");
        shown.SetActive(item != nullptr);
        if (!item) continue;
        shown.Require<ItemView>().Show(*item);
        shown.At("CanEnchant").SetActive(item->CanItemEnchant());
    }
}

void HubEquipPanel::UpdateBag() {
    const std::vector<GameItem*> items = Bag::Instance()->Items();
    const int count = static_cast<int>(items.size());
    // The cells are used again, since a full bag has many.
    while (bagContent->ChildCount() < count) bagSlotFab.Make(*bagContent);
    // Runs over all cells, not just the filled ones, to hide those left from a fuller bag: with 12
    // cells and 9 items, cells 9 to 11 go off.
    for (int i = 0; i < bagContent->ChildCount(); ++i) {
        Node& cell = bagContent->Child(i);
        cell.SetActive(i < count);
        if (i < count) cell.Require<BagSlotFab>().Show(*items[i], i);
    }
    emptyBagHint->SetActive(items.empty());
}

// An item joins the group that takes it or founds a new one. Four items of one ident at grade 1
// and two at grade 2 make groups of 4 and 2; the second is dropped and the result is 1.
int HubEquipPanel::GetMergeItemCount() {
    itemsForMerge.clear();
    for (GameItem* item : Bag::Instance()->Items()) {
        if (item->gradeLevel > ItemsForMerge::kHighestMergedGrade) continue;
        const auto group = std::ranges::find_if(itemsForMerge, [&](const auto& other) { return other.Takes(*item); });
        if (group == itemsForMerge.end()) {
            itemsForMerge.push_back({item, item->gradeLevel, 1});
        } else {
            ++group->itemsCount;
        }
    }
    // Has to wait for the end of the pass, as a group's count is not final before the last item.
    std::erase_if(itemsForMerge, [](const auto& group) { return group.itemsCount < ItemsForMerge::kItemsToMerge; });
    return static_cast<int>(itemsForMerge.size());
}

void HubEquipPanel::UpdateMergeButtonIndicator() {
    const int count = GetMergeItemCount();
    Node& indicator = At("PANEL/MENU/ButtonMerge/Indicator");
    indicator.SetActive(count > 0);
    indicator.At<Label>("_count").SetText(std::to_string(count));
}

void HubEquipPanel::UpdateForgeButtonIndicator() {
    At("PANEL/MENU/ButtonForge/Indicator").SetActive(ShowAvailableActionIndicator());
}

bool HubEquipPanel::ShowAvailableActionIndicator() const {
    return equipForgePanel->ShowAvailableIndicator();
}

bool HubEquipPanel::ShowNewItemsIndicator() const {
    return std::ranges::any_of(Bag::Instance()->Items(), &GameItem::isNew);
}

void HubEquipPanel::ClickOnEquipSlot(int slotIndex) {
    if (GameItem* item = Equipment::Instance()->equipSlots.at(slotIndex).item)
        ShowItemInfoPanel(*item, slotIndex, true);
}

void HubEquipPanel::ClickOnBagSlot(const BagSlotFab& fromSlot) {
    ShowItemInfoPanel(*fromSlot.containtItem, fromSlot.index, false);
}

// Sets the record first, because UpdateItemInfoPanel reads _infoItem. Then one of three things
// shows: the take-off button for a worn item, the equip button, or the text that says why the item
// can't be put on.
void HubEquipPanel::ShowItemInfoPanel(GameItem& item, int itemIndex, bool isEquipped) {
    _infoItem = &item;
    _infoItemIndex = itemIndex;
    _isEquipped = isEquipped;
    UpdateItemInfoPanel();

    const Node& window = itemInfoPanel->At("Window");
    const TextId refusal = isEquipped ? TextId() : WhyNotEquip(item);
    window.At("ButtonUnEquip").SetActive(isEquipped);
    window.At("ButtonEquip").SetActive(!isEquipped && refusal.IsEmpty());
    window.At("CantEquipText").SetActive(!refusal.IsEmpty());
    if (!refusal.IsEmpty()) window.At<Label>("CantEquipText").SetText(Tr(refusal));
    itemInfoPanel->SetActive(true);
}

// Needs _infoItem to be set, as it is dereferenced untested. At the enchant limit the effect text
// gets the current value alone, and "AtLimit" replaces the upgrade button.
void HubEquipPanel::UpdateItemInfoPanel() {
    const GameItem& item = *_infoItem;
    const Node& window = itemInfoPanel->At("Window");
    window.At<ItemView>("ITEM").Show(item);
    window.At<Label>("DescrPanel/Text").SetText(item.GetItemAttributeDescription());

    const bool atLimit = item.IsAtEnchantLimit();
    const std::string value = item.GetEffectCurrValueInfo();
    window.At<Label>("EffectPanel/Text")
        .SetText(atLimit ? EffectText(value) : EffectText(value, item.GetEffectNextValueInfo()));
    ShowPrice(window.At<Label>("ButtonUpgrade/Icon/_price"), Gold(item.GetUpgardePrice()));
    window.At("ButtonUpgrade").SetActive(!atLimit);
    window.At("AtLimit").SetActive(atLimit);
}

void HubEquipPanel::ItemInfoPanelButtonImprove() {
    // TrySpend stands last so that gold is taken only when the other conditions hold. The price is
    // read before enchantLevel goes up.
    if (!_infoItem || _infoItem->IsAtEnchantLimit() || !bag->TrySpend(Gold(_infoItem->GetUpgardePrice()))) return;
    ++_infoItem->enchantLevel;
    itemInfoPanel->Require<Animation>().Play();
    AudioSounds::Instance()->PlayUpgradeSound();
    UpdateItemInfoPanel();
    // Enchanting changes neither grade nor ident, which the merge groups go by, so the merge
    // indicator needs no recount.
    UpdateWindow();
    SaveGame::Instance()->SAVE();
}

void HubEquipPanel::ItemInfoPanelButtonEquip() {
    // Checked again here because the slot from GetSlotForEquip is used without a null test.
    if (!_infoItem || !WhyNotEquip(*_infoItem).IsEmpty()) return;
    Equipment::Instance()->GetSlotForEquip(*_infoItem)->Put(*_infoItem);
    FinishWithItem();
}

void HubEquipPanel::ItemInfoPanelButtonUnEquip() {
    if (!_infoItem || !_isEquipped) return;
    // _infoItemIndex is an equip slot only while _isEquipped is set; for a bag item it is a bag
    // position.
    Equipment::Instance()->equipSlots.at(_infoItemIndex).item = nullptr;
    _infoItem->node->SetParent(*bag->bagContent);
    SortItemsInBag();
    FinishWithItem();
}

void HubEquipPanel::FinishWithItem() {
    // With no item recorded, the improve, equip, take-off and sell handlers return at once.
    _infoItem = nullptr;
    UpdateItems();
    itemSellPopUp->SetActive(false);
    itemInfoPanel->SetActive(false);
    SaveGame::Instance()->SAVE();
}

void HubEquipPanel::ShowItemSellPanel() {
    if (!_infoItem) return;
    const Node& window = itemSellPopUp->At("Window");
    window.At<ItemView>("ITEM").Show(*_infoItem);
    for (const char* path : {"ButtonSellGold/_value", "ButtonSellBoth/_gold"}) {
        window.At<Label>(path).SetText(std::to_string(_infoItem->GetGoldSellPrice()));
    }
    for (const char* path : {"ButtonSellGem/_value", "ButtonSellBoth/_gem"}) {
        window.At<Label>(path).SetText(std::to_string(_infoItem->GetGemSellPrice()));
    }
    itemSellPopUp->SetActive(true);
}

void HubEquipPanel::ButtonSellBoth() {
    // Another item may be open by the time the reward comes, so the offered one is remembered. The
    // reward method is passed by name: the string must follow a rename.
    _offeredItem = _infoItem;
    AdOffers::Offer(*this, "SellItemForBoth");
}

void HubEquipPanel::SellItemForBoth() {
    // The exchange empties _offeredItem, so one offer pays out once at most. Two null handles
    // compare equal, and Sell then stops at its own test of _infoItem.
    if (std::exchange(_offeredItem, nullptr).Get() == _infoItem.Get()) Sell(true, true);
}

void HubEquipPanel::Sell(bool forGold, bool forGems) {
    // ButtonEscape closes windows without clearing _infoItem, so the item alone does not prove
    // that it is still up for sale.
    if (!_infoItem || !itemSellPopUp->IsActive()) return;
    if (forGold) bag->AddGold(_infoItem->GetGoldSellPrice());
    if (forGems) bag->AddGem(_infoItem->GetGemSellPrice());
    // A worn item leaves its slot before Discard, so that the slot does not go on pointing to it.
    // The prices above are read while the item still exists.
    if (_isEquipped) Equipment::Instance()->equipSlots.at(_infoItemIndex).item = nullptr;
    _infoItem->Discard();
    GameStatistics::Instance()->AddStatisticData(Statistic::kItemsSell, 1);
    bd->AddPerkProgress(PerkIndex::Trader, 1);
    FinishWithItem();
}

Price HubEquipPanel::RandomItemPrice() const {
    return bd->PerkIsCompleted(PerkIndex::Regular) ? kRegularCustomerPrice : kRandomItemPrice;
}

void HubEquipPanel::ShowPurchasePanel() {
    UpdatePurchasePanel();
    HubUI::Instance()->statsPanel->SetActive(false);
    purchasePanel->SetActive(true);
}

void HubEquipPanel::UpdatePurchasePanel() {
    const Node& window = purchasePanel->At("Window");
    const float bought = GameStatistics::Instance()->GetStatisticData(Statistic::kEquipItemBuyed);
    ShowPrice(window.At<Label>("ButtonPurchase/Icon/_price"), RandomItemPrice());
    window.At<Label>("_purchaseCount").SetText(fmt::format("{}: {}", Tr(kItemsBoughtText), ShownNumber(bought)));
    purchasePanel->At<Label>("Gems/_value").SetText(std::to_string(bag->gem));
}

void HubEquipPanel::HidePurchasePanel() {
    // Purchases refresh just the purchase window, so the bag's cells and the merge indicator catch
    // up here.
    UpdateItems();
    HubUI::Instance()->statsPanel->SetActive(true);
    purchasePanel->SetActive(false);
}

void HubEquipPanel::PurchaseRandomItem() {
    if (!bag->TrySpend(RandomItemPrice())) return;
    ShowPurchasePopUp(bag->AddRandomEquipItem());
    GameStatistics::Instance()->AddStatisticData(Statistic::kEquipItemBuyed, 1);
    BattlePassBD::Instance()->AddProgressPoints(kPurchasePassPoints);
    // Progress is added after the payment, so the purchase that completes the perk still costs 25
    // gems; UpdatePurchasePanel then shows 20 for the next.
    bd->AddPerkProgress(PerkIndex::Regular, 1);
    UpdatePurchasePanel();
    SaveGame::Instance()->SAVE();
}

void HubEquipPanel::ShowPurchasePopUp(const GameItem& item) {
    purchasePopUp->At<ItemView>("Window/ITEM").Show(item);
    purchasePopUp->SetActive(true);
}
