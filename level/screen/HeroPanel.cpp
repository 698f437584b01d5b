/*
 * Hands drawing, tinting and buying to the upgrade list, and redraws its rows before the panel
 * appears.
 */
#include "level/screen/HeroPanel.h"

#include "level/screen/GameUI.h"
#include "level/screen/UpgradeList.h"

REGISTER(HeroPanel)

void HeroPanel::ShowPanel() {
    GameplayContentPanel::ShowPanel();
    UpdateUpgradeContent();
    node->SetActive(true);
}

void HeroPanel::UpdateUpgradeContent() {
    upgradeContent->Redraw();
}

void HeroPanel::UpdateColorPriceOnUpgradeButtons() {
    upgradeContent->TintPrices();
}

void HeroPanel::ButtonUpgradeParam(int index) {
    upgradeContent->Buy(index);
    // A step may have changed the maximums that the gauges show.
    ui->UpdateStatus();
}
