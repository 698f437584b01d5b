/*
 * Adds coin exchanges with a waiting time to an upgrade panel. Purchases write to timers held by
 * gameLevel, and the panel mirrors them in its two cooldown images.
 */
#pragma once

#include "level/screen/GameplayContentPanel.h"

class GameLevel;
class Image;
class UpgradeList;

/// Sells level-only steps of the income upgrades, and exchanges gold for coins.
class IncomePanel : public GameplayContentPanel {
public:
    Handle<UpgradeList> upgradeContent;
    Handle<Image> cooldown150;
    Handle<Image> cooldown500;
    Handle<GameLevel> gameLevel;

    void ShowPanel() override;
    void HidePanel() override { node->SetActive(false); }
    void UpdateUpgradeContent();
    void UpdateColorPriceOnUpgradeButtons();
    void ButtonUpgradeParam(int index);
    void ButtonBuyCoins(int index);
    void ResetBuyCoinsCooldowns();

    DESCRIBE(IncomePanel, FIELDS(upgradeContent, cooldown150, cooldown500, gameLevel),
             METHODS(ButtonUpgradeParam, ButtonBuyCoins))

private:
    // The timers belong to GameLevel and can change without a call to this panel, so the images
    // are refreshed on every frame.
    void OnFrame(const Frame&) override { ShowCooldowns(); }

    void ShowCooldowns();
    void ShowExchangePrices();
};
