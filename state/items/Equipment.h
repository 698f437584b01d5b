#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Single.h"
#include "state/items/GameItem.h"
#include "state/items/ItemIdent.h"

/// A place on the hero for one type of item.
struct EquipSlot {
    Handle<GameItem> item;
    /// The worn item's parent. The save file knows the slot by this node's name.
    Handle<Node> slot;
    GameItem::ItemType itemType = GameItem::ItemType::Accessory;

    /// Moves an item here from the bag.
    void Put(GameItem& worn);

    DESCRIBE(EquipSlot, FIELDS(slot, itemType), STATE(item))
};

/// The items that the hero wears, whose effects apply.
class Equipment : public Component, public Single<Equipment> {
public:
    std::vector<EquipSlot> equipSlots;
    Handle<Node> slotsContent;

    /// The value of the worn item with this ident, or 0 when none is worn.
    float GetEffect(std::string_view ident) const;
    bool ItemAlreadyEquipped(std::string_view ident) const { return GetItemFromEquipment(ident) != nullptr; }
    GameItem* GetItemFromEquipment(std::string_view ident) const;

    /// The first empty slot that takes the item, if any.
    EquipSlot* GetSlotForEquip(const GameItem& item);
    bool SlotIsFreeForEquip(const GameItem& item) { return GetSlotForEquip(item) != nullptr; }
    EquipSlot* FindSlot(std::string_view name);

    DESCRIBE(Equipment, FIELDS(equipSlots, slotsContent))
};
