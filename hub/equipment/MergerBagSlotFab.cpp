/*
 * Moves a bag item in and out of the merge: a click on a free cell marks it ready and hands its
 * item to EquipMergePanel, a click on a ready one takes the item back out.
 */
#include "hub/equipment/MergerBagSlotFab.h"

#include "hub/equipment/EquipMergePanel.h"
#include "platform/ui/CanvasGroup.h"
#include "state/items/GameItem.h"
#include "state/shared/AudioSounds.h"

REGISTER(MergerBagSlotFab)

namespace {

constexpr float kLockedAlpha = 0.2f;

}  // namespace

void MergerBagSlotFab::OnPointerClick(const PointerEvent&) {
    if (isReady) {
        // mergeSlotIndex must by now name the slot that holds this cell's item.
        EquipMergePanel::Instance()->ClickOnMergeSlot(mergeSlotIndex);
    } else {
        SetReady();
        EquipMergePanel::Instance()->SetItemInMergeSlot(*containItem, *this);
    }
    AudioSounds::Instance()->PlayClick2Sound();
}

void MergerBagSlotFab::ShowReady(bool ready) {
    isReady = ready;
    At("READY").SetActive(ready);
}

void MergerBagSlotFab::ShowLocked(bool locked) {
    isLocked = locked;
    At("LOCK").SetActive(locked);
    node->Require<CanvasGroup>().alpha = locked ? kLockedAlpha : 1;
}
