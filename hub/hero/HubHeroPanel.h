#pragma once

#include "hub/HubPanel.h"

class HubCustomizePanel;
class InputField;
class Label;

/// The player's profile: avatar, flag, name, the hero's values, overall progress, statistics and perks.
class HubHeroPanel : public HubPanel {
public:
    /// Its first child shows the avatar.
    Handle<Node> avatarParent;
    Handle<Node> flagParent;
    Handle<InputField> playerNameInput;
    Handle<Node> miniStatsPanel;
    Handle<Label> gameProgressText;
    /// Rows named by what they count, each with its value as child 1.
    Handle<Node> informationContent;
    Handle<Label> totalGameTimeValueText;
    Handle<Node> avatarSelector;
    Handle<HubCustomizePanel> customizePanel;
    Handle<Node> perksPanel;
    /// Rows named by the perks' idents: child 0 is the completed look, child 1 the locked one.
    Handle<Node> perksContent;

    void ShowPanel() override;
    void HidePanel() override;
    void ButtonEscape() override;
    void UpdatePanel();

    void ShowAvatarSelector() { SwapWindowFor(*avatarSelector, true); }
    void HideAvatarSelector() { SwapWindowFor(*avatarSelector, false); }
    void SelectAvatarInSelector(int index);
    void SetPlayerName(const std::string& newName);
    void ShowPerksPanel();
    void HidePerksPanel() { SwapWindowFor(*perksPanel, false); }
    /// Whether a perk is completed and not yet seen.
    bool ShowPerksIndicator() const;

    float GetMaxHP() const;
    float GetMaxEnergy() const;
    float GetDefence() const;
    float GetEvasion() const;
    /// In percent of all that can be won, bought and earned.
    int GetGameProgress() const;

    DESCRIBE(HubHeroPanel, BASE(HubPanel), FIELDS(avatarParent, flagParent, playerNameInput, miniStatsPanel),
             FIELDS(gameProgressText, informationContent, totalGameTimeValueText, avatarSelector, customizePanel),
             FIELDS(perksPanel, perksContent),
             METHODS(UpdatePanel, ShowAvatarSelector, HideAvatarSelector, SelectAvatarInSelector, SetPlayerName),
             METHODS(ShowPerksPanel, HidePerksPanel, GetMaxHP, GetMaxEnergy, GetDefence, GetEvasion, GetGameProgress))

private:
    void OnFrame(const Frame&) override { ShowGameTime(); }

    void SwapWindowFor(Node& other, bool shown);
    void ShowGameTime();
    void ShowHeroValues();
    void ShowStatistics();
    void UpdatePerksPanel();
};
