#pragma once

#include "platform/scene/Component.h"

/// The first arrival in the hub: a welcome gift, a guided look at the upgrades, and hands that point to the campaign.
class HubTutorial : public Component {
public:
    Handle<Node> afterTutorLevelPanel;
    /// Its children "0", "1" and "2" are the guided steps.
    Handle<Node> upgradesPanel;
    Handle<Node> clickHelperOnPlayButton;
    Handle<Node> clickHelperOnStartTripButton;

    /// For the end of the tutorial world. Until the gift is taken the preferences keep it, so it outlasts the game.
    void PrepareWelcome();
    bool IsWelcomePending() const;
    void ShowAfterTutorLevelPanel();
    /// Pays the gift and begins the guided steps.
    void HideAfterTutorLevelPanel();

    void BeginUpgradesTutorial();
    void UpgradesTutorialStartFirstTypewriteText();
    void UpgradesTutorialNextStep();
    void EndUpgradesTutorial();

    void ShowClickHelperOnPlayButton() { clickHelperOnPlayButton->SetActive(true); }
    void HideClickHelperOnPlayerButton() { clickHelperOnPlayButton->SetActive(false); }
    void ShowClickHelperOnStartTripButton() { clickHelperOnStartTripButton->SetActive(true); }
    void HideClickHelperOnStartTripButton() { clickHelperOnStartTripButton->SetActive(false); }

    DESCRIBE(HubTutorial,
             FIELDS(afterTutorLevelPanel, upgradesPanel, clickHelperOnPlayButton, clickHelperOnStartTripButton),
             STATE(_upgradesTutorialStep), METHODS(HideAfterTutorLevelPanel, BeginUpgradesTutorial),
             METHODS(UpgradesTutorialStartFirstTypewriteText, UpgradesTutorialNextStep, EndUpgradesTutorial),
             METHODS(ShowClickHelperOnPlayButton, HideClickHelperOnPlayerButton, ShowClickHelperOnStartTripButton),
             METHODS(HideClickHelperOnStartTripButton))

private:
    int _upgradesTutorialStep = 0;
};
