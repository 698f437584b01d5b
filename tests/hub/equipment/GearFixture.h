#pragma once

#include "state/database/BD.h"
#include "state/items/Bag.h"
#include "state/items/Equipment.h"
#include "state/player/BattlePassBD.h"
#include "state/player/Provider.h"
#include "tests/support/GameFixture.h"
#include "tools/playtest/Boot.h"

/// The hub, with short ways to give the player items and to tap them.
class GearFixture : public GameFixture {
protected:
    using Names = std::vector<std::string>;

    static GameItem& Give(const char* ident, int grade = 0, int enchant = 0) {
        return Bag::Instance()->AddGameItem(*BD::Instance()->FindItem(ident), grade, enchant);
    }
    static void Wear(GameItem& item) { Equipment::Instance()->GetSlotForEquip(item)->Put(item); }
    static int PassPoints() { return BattlePassBD::Instance()->pointsEarned; }

    /// Such as "spyglass 2 +1", in the bag's order.
    static Names BagItems() {
        Names names;
        for (const GameItem* item : Bag::Instance()->Items()) {
            names.push_back(fmt::format("{} {} +{}", item->ident, item->gradeLevel, item->enchantLevel));
        }
        return names;
    }

    void OpenEquipment() { Press("HubUI.ShowPanel(EQUIPMENT)"); }
    void TapItem(int position) { Press(fmt::format("PANEL/Bag/List/Content/Cells/Item{}", position)); }

    /// Sits through the advertisement that a button has asked for.
    void WatchAd() {
        WaitUntil([&] { return CanPress("AdStandIn.Close"); });
        Wait(6);
        Press("AdStandIn.Close");
        Wait(0.2);
    }
};
