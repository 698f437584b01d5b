#pragma once

#include "tests/state/StateFixture.h"

/// The hub, with short ways to list the items of the bag and to tap them.
class GearFixture : public StateFixture {
protected:
    using Names = std::vector<std::string>;

    /// Such as "spyglass 2 +1", in the bag's order.
    static Names BagItems() {
        Names names;
        for (const GameItem* item : Wallet().Items()) {
            names.push_back(fmt::format("{} {} +{}", item->ident, item->gradeLevel, item->enchantLevel));
        }
        return names;
    }

    void OpenEquipment() { Press("HubUI.ShowPanel(EQUIPMENT)"); }
    void TapItem(int position) { Press(fmt::format("PANEL/Bag/List/Content/Cells/Item{}", position)); }
};
