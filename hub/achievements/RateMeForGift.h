#pragma once

#include "hub/achievements/RatingWindow.h"

/// The rate-for-gift quest. It cannot learn whether the player rated: its first check always fails, and its second
/// pays.
class RateMeForGift : public RatingWindow {
public:
    static bool IsDone();

    void ShowRateMePanel();
    void HideRateMePanel() { node->SetActive(false); }
    void ClickBeginRateMe();
    void RateMeErrorCheckPanelClickButton(bool withRedirect);
    void RateMeErrorCheckPanelClickClose();

    DESCRIBE(RateMeForGift, BASE(RatingWindow), METHODS(ShowRateMePanel, HideRateMePanel, ClickBeginRateMe),
             METHODS(RateMeErrorCheckPanelClickButton, RateMeErrorCheckPanelClickClose))

private:
    Routine RateMeErrorCheckPanel();
    Routine CompleteRateMe(float delayTime);
};
