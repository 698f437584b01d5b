#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/pointer/PointerHandler.h"

class GameItem;

/// A cell of the equipment panel's grid.
class BagSlotFab : public Component, public PointerHandler {
public:
    /// The item's position in the bag.
    int index = 0;
    Handle<GameItem> containtItem;

    /// A new item is marked on this cell and is new no longer.
    void Show(GameItem& item, int position);
    void OnPointerClick(const PointerEvent&) override;

    DESCRIBE(BagSlotFab, STATE(index, containtItem))
};
