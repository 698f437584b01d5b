#pragma once

#include <optional>

#include "hub/HubPanel.h"

/// A panel that pays gold and gems through a pop-up: once as they are, or doubled for an advertisement.
class ClaimPanel : public HubPanel {
public:
    /// One child for each thing that can be claimed, in order.
    Handle<Node> content;
    Handle<Node> getRewardPanel;

    void ShowPanel() override;
    void HidePanel() override;
    void ButtonEscape() override;
    virtual void UpdatePanel() = 0;

    void GetStandartReward();
    void GetAdsReward();
    void SendRewardToPlayer();
    void ShowAddInBagNotification(int goldCount, int gemCount);

    DESCRIBE(ClaimPanel, BASE(HubPanel), FIELDS(content, getRewardPanel),
             METHODS(UpdatePanel, GetStandartReward, GetAdsReward, SendRewardToPlayer, ShowAddInBagNotification))

protected:
    struct Prize {
        int gold;
        int gems;
    };

    ClaimPanel() = default;

    void OpenPopUp(Prize prize);

private:
    /// Nothing once the offer no longer stands, which it may not when an advertisement ends.
    virtual std::optional<Prize> StandingOffer() const = 0;
    /// Marks the offer as taken and reports it. `amount` is "x1" or "x2".
    virtual void UseUpOffer(const std::string& amount) = 0;

    void Pay(Prize prize, int times);
};
