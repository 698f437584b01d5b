/*
 * Fills the bag with a spread of items and scrolls through them.
 */
#include "tools/playtest/bench/FullBag.h"

#include "hub/equipment/HubEquipPanel.h"
#include "platform/ui/widgets/ScrollList.h"
#include "state/items/Bag.h"
#include "tools/playtest/Boot.h"

void StageFullBag(Playtest& game, int itemCount) {
    StartInHub(game);
    for (int i = 0; i < itemCount; ++i) {
        // Grades repeat every 4 items and enchantments every 7, so 28 items cover each pair of
        // them. One item in 50 is new.
        GameItem& item = Bag::Instance()->AddRandomEquipItemOfGrade(i % 4);
        item.enchantLevel = i % 7;
        item.isNew = i % 50 == 0;
    }
}

void ScrollBag(Playtest&) {
    constexpr float kUnitsPerFrame = 90;
    ScrollList& list = *HubEquipPanel::Instance()->bagContent->GetInParents<ScrollList>();
    // Relative to the present offset, so repeated calls keep moving.
    list.ScrollTo(list.Offset() + kUnitsPerFrame);
}
