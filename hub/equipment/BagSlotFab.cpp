/*
 * Fills a grid cell with a bag item and hands a tap on it to the equipment panel.
 */
#include "hub/equipment/BagSlotFab.h"

#include "hub/equipment/HubEquipPanel.h"
#include "state/items/GameItem.h"
#include "state/items/ItemView.h"

REGISTER(BagSlotFab)

void BagSlotFab::Show(GameItem& item, int position) {
    node->name = fmt::format("Item{}", position);
    index = position;
    containtItem = &item;
    node->Require<ItemView>().Show(item);
    // The exchange returns the old mark while clearing it, so the next redraw of this item shows
    // no indicator.
    At("IndicatorNew").SetActive(std::exchange(item.isNew, false));
}

void BagSlotFab::OnPointerClick(const PointerEvent&) {
    At("IndicatorNew").SetActive(false);
    HubEquipPanel::Instance()->ClickOnBagSlot(*this);
}
