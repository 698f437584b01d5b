#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/pointer/PointerHandler.h"

class GameItem;

/// A cell of the merge window's grid.
class MergerBagSlotFab : public Component, public PointerHandler {
public:
    /// The item's position in the bag.
    int index = 0;
    Handle<GameItem> containItem;
    int mergeSlotIndex = -1;
    /// Its item lies in a merge slot.
    bool isReady = false;
    /// It does not go with what lies there.
    bool isLocked = false;

    void SetReady() { ShowReady(true); }
    void SetUnReady() { ShowReady(false); }
    void SetLocked() { ShowLocked(true); }
    void SetUnLocked() { ShowLocked(false); }

    void OnPointerClick(const PointerEvent&) override;
    bool IsInteractable() const override { return !isLocked; }

    DESCRIBE(MergerBagSlotFab, STATE(index, containItem, mergeSlotIndex, isReady, isLocked))

private:
    void ShowReady(bool ready);
    void ShowLocked(bool locked);
};
