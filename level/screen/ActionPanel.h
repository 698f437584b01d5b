#pragma once

#include "level/screen/GameplayContentPanel.h"

class BD;
class Image;
class Player;

/// Lists the hero's skills with their price and cooldown, and fires them. Each has a child named by its ident.
class ActionPanel : public GameplayContentPanel {
public:
    Handle<Image> cooldown1, cooldown2, cooldown3, cooldown4;

    Handle<BD> bd;
    Handle<Player> player;

    void InitializePanel() override;
    void ShowPanel() override;
    void HidePanel() override { node->SetActive(false); }
    void UpdatePanel();
    /// May be called while the panel is hidden.
    void UpdateEnergyPriceColor();
    /// Fires only a skill that is learned, affordable and off its cooldown.
    void UseSkill(int index);

    DESCRIBE(ActionPanel, FIELDS(cooldown1, cooldown2, cooldown3, cooldown4), METHODS(UseSkill))

private:
    void OnFrame(const Frame& frame) override;

    Image& CooldownImage(int index) const;
    void ApplySkill(int index);
    void ApplySlash();
    void ApplyCure();
};
