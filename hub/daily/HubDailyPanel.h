#pragma once

#include "hub/shared/ClaimPanel.h"

/// The calendar of daily rewards. Its days count the rewards taken, so a missed date costs nothing.
class HubDailyPanel : public ClaimPanel {
public:
    static constexpr int kDays = 25;

    /// These have an entry for each day.
    std::vector<int> goldReward;
    std::vector<int> gemsReward;

    /// Whether a reward waits to be taken today.
    static bool IsRewardOpen();

    void UpdatePanel() override;
    void ShowGetRewardPopUp();

    void OnCheck(Problems& problems) const override;

    DESCRIBE(HubDailyPanel, BASE(ClaimPanel), FIELDS(goldReward, gemsReward), METHODS(ShowGetRewardPopUp))

private:
    std::optional<Prize> StandingOffer() const override;
    void UseUpOffer(const std::string& amount) override;

    void DrawDay(int index);
};
