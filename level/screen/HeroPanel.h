/*
 * Puts the hero's upgrade list into the level menu; the panel itself stores nothing about
 * upgrades, just a handle to the list that does the work.
 */
#pragma once

#include "level/screen/GameplayContentPanel.h"

class UpgradeList;

/// Sells level-only steps of the hero's upgrades.
class HeroPanel : public GameplayContentPanel {
public:
    Handle<UpgradeList> upgradeContent;

    void ShowPanel() override;
    void HidePanel() override { node->SetActive(false); }
    void UpdateUpgradeContent();
    void UpdateColorPriceOnUpgradeButtons();
    void ButtonUpgradeParam(int index);

    DESCRIBE(HeroPanel, FIELDS(upgradeContent), METHODS(ButtonUpgradeParam))
};
