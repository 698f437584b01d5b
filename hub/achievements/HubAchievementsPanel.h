#pragma once

#include "hub/shared/ClaimPanel.h"

/// Lists the achievements and pays their tiers. Its last row is the rate-for-gift quest.
class HubAchievementsPanel : public ClaimPanel {
public:
    /// The quest's row.
    Handle<Node> rateMePanel;

    void UpdatePanel() override;
    void ShowGetRewardPanel(int achivIndex);
    bool ShowAvailableIndicator() const;

    DESCRIBE(HubAchievementsPanel, BASE(ClaimPanel), FIELDS(rateMePanel), STATE(_currAchiv),
             METHODS(ShowGetRewardPanel, ShowAvailableIndicator))

private:
    std::optional<Prize> StandingOffer() const override;
    void UseUpOffer(const std::string& amount) override;

    std::optional<Prize> ReachedTier(int achivIndex) const;

    int _currAchiv = 0;
};
