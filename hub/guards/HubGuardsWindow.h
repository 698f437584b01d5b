#pragma once

#include "platform/core/Color.h"
#include "platform/scene/Component.h"

class BoosterRoulette;
struct EscortGuard;

/// The hub's screen for the guard kinds: previews, level tables, permanent upgrades, boosters and body colours.
class HubGuardsWindow : public Component {
public:
    /// Where the three variations stand.
    std::vector<Handle<Node>> slots;
    /// Its children 1 and 2 are for an unlocked kind.
    Handle<Node> menu;
    /// A child for each kind, named by its ident.
    Handle<Node> selector;
    Handle<Node> buyPanel;
    Handle<Node> infoPanel;
    Handle<Node> info1Content;
    Handle<Node> info2Content;
    Handle<Node> info3Content;
    /// The summary on the main view.
    Handle<Node> upgradePanel;
    Handle<Node> upgradeWindow;
    Handle<Node> parametersContent;
    Handle<Node> boostersContent;
    Handle<Node> boosterInfoPanel;
    Handle<BoosterRoulette> boosterRoulette;
    Handle<Node> colorPanel;
    Handle<Node> colorStopPanel;
    /// The previews' light and stage take the place of the hub's own view while the window is open.
    Handle<Node> hubLight;
    Handle<Node> mainScreen;
    Handle<Node> guardsScreen;
    Handle<Node> upgradeClickHelper;
    Color normalColor;
    Color activeColor;
    Color normalColoringColor;
    Color activeColoringColor;
    /// The chosen kind's ident.
    std::string activeGuard;

    void ShowWindow();
    void HideWindow();
    void SwitchGuard(const std::string& ident);
    void BuyGuard();

    void ShowGuardInfo();
    void HideGuardInfo();

    void ShowUpgradePanel();
    void HideUpgradePanel();
    void UpdateUpgradeWindow();
    void ButtonUpgradeRandomParameter();

    void UnlockBooster();
    void ChangeBooster(bool forAds);
    /// A change of booster that has been paid for, with gems or by an advertisement.
    void SelectBoosterStartProcess();

    void UnlockColoring();
    void SetBodyColor(int index);

    int GetTotalGuardUpgradesBuyedCount() const;

    DESCRIBE(HubGuardsWindow, FIELDS(slots, menu, selector, buyPanel, infoPanel, info1Content, info2Content),
             FIELDS(info3Content, upgradePanel, upgradeWindow, parametersContent, boostersContent, boosterInfoPanel),
             FIELDS(boosterRoulette, colorPanel, colorStopPanel, hubLight, mainScreen, guardsScreen),
             FIELDS(upgradeClickHelper, normalColor, activeColor, normalColoringColor, activeColoringColor),
             STATE(activeGuard), METHODS(ShowWindow, HideWindow, SwitchGuard, BuyGuard, ShowGuardInfo, HideGuardInfo),
             METHODS(ShowUpgradePanel, HideUpgradePanel, UpdateUpgradeWindow, ButtonUpgradeRandomParameter),
             METHODS(UnlockBooster, ChangeBooster, SelectBoosterStartProcess, UnlockColoring, SetBodyColor),
             METHODS(GetTotalGuardUpgradesBuyedCount))

private:
    EscortGuard& Kind() const;
    void SetOpen(bool open);
    void ShowPreviews();
    void ShowColors();
    void ShowSummary();
    void ShowBoosterChoice();
    bool CanSpin() const;
    Routine BoosterSelectPROCESS(int passPoints);
};
