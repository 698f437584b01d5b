#pragma once

#include "hub/HubPanel.h"
#include "state/database/Indices.h"

class Label;
struct Ladder;

/// Starts the two timed buffs and sells their steps. There is one in the hub and one on the level's screen.
class HubBuffsPanel : public HubPanel {
public:
    Handle<Node> goldPanel;
    Handle<Node> chestsPanel;
    Handle<Label> goldTimeLeftText;
    Handle<Label> chestsTimeLeftText;
    /// Only where the window covers the screen's own counter.
    Handle<Label> gemText;

    void ShowPanel() override;
    void HidePanel() override;
    void UpdatePanel();
    /// Whether a buff could be started.
    bool ShowAvailableIndicator() const;

    void ActivateGoldBonus();
    void ActivateChestsBonus();
    void GOLD_ACTIVATE() { Activate(BuffIndex::Gold); }
    void CHESTS_ACTIVATE() { Activate(BuffIndex::Chests); }

    void UpgradeGoldEffect() { UpgradeEffect(BuffIndex::Gold); }
    void UpdateGoldDuration() { UpgradeDuration(BuffIndex::Gold); }
    void UpgradeChestsEffect() { UpgradeEffect(BuffIndex::Chests); }
    void UpdateChestsDuration() { UpgradeDuration(BuffIndex::Chests); }

    DESCRIBE(HubBuffsPanel, BASE(HubPanel),
             FIELDS(goldPanel, chestsPanel, goldTimeLeftText, chestsTimeLeftText, gemText),
             METHODS(UpdatePanel, ActivateGoldBonus, ActivateChestsBonus, GOLD_ACTIVATE, CHESTS_ACTIVATE),
             METHODS(UpgradeGoldEffect, UpdateGoldDuration, UpgradeChestsEffect, UpdateChestsDuration))

private:
    void OnFrame(const Frame& frame) override;

    Node& ViewOf(int buff) const { return buff == BuffIndex::Gold ? *goldPanel : *chestsPanel; }
    Ladder EffectLadder(int buff) const;
    Ladder DurationLadder(int buff) const;
    void ShowTimer(int buff);
    void Activate(int buff);
    void UpgradeEffect(int buff);
    void UpgradeDuration(int buff);
    void Buy(const Ladder& ladder, Node& row);
};
