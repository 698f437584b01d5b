#pragma once

#include "hub/achievements/RatingWindow.h"

/// The rate prompt. It can be answered again and again, but pays its gift once.
class RateMePanel : public RatingWindow {
public:
    // The steps: the question, the wait and the gift.
    Handle<Node> rateMePanel;
    Handle<Node> delayPanel;
    Handle<Node> rewardPanel;
    /// What opened it, for the analytics.
    std::string showReason;

    void ShowRateMePanel(const std::string& reason);
    void ButtonRate();
    void ButtonLater() { node->SetActive(false); }
    void ButtonReject();

    DESCRIBE(RateMePanel, BASE(RatingWindow), FIELDS(rateMePanel, delayPanel, rewardPanel), STATE(showReason),
             METHODS(ShowRateMePanel, ButtonRate, ButtonLater, ButtonReject))

private:
    static bool HasPaid();

    Routine ShowRewardPanel();
    void Report(const std::string& result) const;
};
