/*
 * Shows one group of upgrades as rows and sells their steps for the level's coins. The group picks
 * a table in BD, and a row is tied to its upgrade by position alone. Redraw rebuilds whole rows,
 * while TintPrices just updates price colours when the coins change.
 */
#include "level/screen/UpgradeList.h"

#include "level/GameLevel.h"
#include "platform/ui/Label.h"
#include "state/database/BD.h"
#include "state/items/PriceLabel.h"
#include "state/shared/AudioSounds.h"

REGISTER(UpgradeList)

void UpgradeList::Redraw() {
    for (int i = 0; i < Upgrades().Count(); ++i) RedrawRow(RowOf(i), Upgrades()[i]);
}

// Child 0 is the face of an opened upgrade and child 1 that of a locked one. At the maximum, the
// next value and the button are hidden, so no price is fetched.
void UpgradeList::RedrawRow(Node& row, const UpgradeAttribute& upgrade) const {
    row.Child(0).SetActive(upgrade.opened);
    row.Child(1).SetActive(!upgrade.opened);
    if (!upgrade.opened) return;

    const Node& panel = row.At("Param/Panel");
    panel.At<Label>("_curr").SetText(upgrade.GetValueInfo());
    panel.At("_next").SetActive(!upgrade.IsMax());
    panel.At("ButtonUpgrade").SetActive(!upgrade.IsMax());
    if (upgrade.IsMax()) return;
    panel.At<Label>("_next").SetText(nextPrefix + upgrade.GetNextValueInfo());
    ShowPrice(panel.At<Label>("ButtonUpgrade/_price"), upgrade.GetUpgradeCoinPrice(), GameLevel::Instance()->coins);
}

void UpgradeList::TintPrices() {
    for (int i = 0; i < Upgrades().Count(); ++i) {
        const UpgradeAttribute& upgrade = Upgrades()[i];
        if (!upgrade.opened || upgrade.IsMax()) continue;
        TintPrice(RowOf(i).At<Label>("Param/Panel/ButtonUpgrade/_price"), upgrade.GetUpgradeCoinPrice(),
                  GameLevel::Instance()->coins);
    }
}

void UpgradeList::Buy(int index) {
    UpgradeAttribute& upgrade = Upgrades().at(index);
    GameLevel& level = *GameLevel::Instance();
    if (!upgrade.opened || upgrade.IsMax() || level.coins < upgrade.GetUpgradeCoinPrice()) return;
    // Paid before the step is made, since the price is read from the upgrade and may differ
    // afterwards.
    level.RemoveCoins(upgrade.GetUpgradeCoinPrice());
    upgrade.RuntimeStepUp();
    Redraw();
    AudioSounds::Instance()->PlayUpgradeSound();
}

Table<UpgradeAttribute>& UpgradeList::Upgrades() const {
    BD& bd = *BD::Instance();
    switch (group) {
        case Group::Hero: return bd.heroUpgrades;
        case Group::Formation: return bd.formationUpgrades;
        case Group::Income: break;
    }
    return bd.incomeUpgrades;
}

// Counts from the end, so headings or other nodes may stand before the rows: with 5 children and 3
// upgrades, row 0 is child 2. Adding a node after the rows would shift them all.
Node& UpgradeList::RowOf(int index) const {
    return node->Child(node->ChildCount() - Upgrades().Count() + index);
}
