/*
 * Finds worn items and slots by walking equipSlots in order and taking the first match, so list
 * order decides which of two equal free slots fills first. GetSlotForEquip picks a slot, then Put
 * moves the item into it.
 */
#include "state/items/Equipment.h"

REGISTER(Equipment)

void EquipSlot::Put(GameItem& worn) {
    // The slot must already be empty, as nothing here moves out an item worn before.
    worn.node->SetParent(*slot);
    item = &worn;
}

float Equipment::GetEffect(std::string_view ident) const {
    const GameItem* item = GetItemFromEquipment(ident);
    return item ? item->GetAttributeValue() : 0;
}

GameItem* Equipment::GetItemFromEquipment(std::string_view ident) const {
    for (const EquipSlot& slot : equipSlots) {
        if (slot.item && slot.item->ident == ident) return slot.item;
    }
    return nullptr;
}

EquipSlot* Equipment::GetSlotForEquip(const GameItem& item) {
    for (EquipSlot& slot : equipSlots) {
        if (slot.itemType == item.itemType && !slot.item) return &slot;
    }
    return nullptr;
}

EquipSlot* Equipment::FindSlot(std::string_view name) {
    for (EquipSlot& slot : equipSlots) {
        if (slot.slot->name == name) return &slot;
    }
    return nullptr;
}
