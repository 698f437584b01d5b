/*
 * Leads the player through the first visit to the hub. PrepareWelcome notes in the preferences
 * that a gift is owed, ShowAfterTutorLevelPanel opens its panel, and HideAfterTutorLevelPanel pays
 * it and starts the upgrade steps. UpgradesTutorialNextStep then moves through the children of
 * upgradesPanel, and EndUpgradesTutorial hides them and switches on the two pointing hands. The
 * step number lives only in this component.
 */
#include "hub/notices/HubTutorial.h"

#include "hub/HubUI.h"
#include "hub/shared/GiftReceipt.h"
#include "platform/animation/Animation.h"
#include "platform/device/Device.h"
#include "services/analytics/CollectAnalytics.h"
#include "services/widgets/TypewriteText.h"
#include "state/items/Bag.h"

REGISTER(HubTutorial)

namespace {

constexpr const char* kPendingWelcomeKey = "UNCLAIMED_WELCOME_GIFT";
constexpr int kWelcomeGold = 500;
constexpr int kWelcomeGems = 10;

void ReportStep(const char* step) {
    CollectAnalytics::Instance()->LogEvent("upgrades_tutorial", "step", step, true);
}

}  // namespace

void HubTutorial::PrepareWelcome() {
    HubUI::Instance()->showTutorialAfterTutorLevel = true;
    Prefs().SetInt(kPendingWelcomeKey, 1);
    // The gift must be on the disk before the tutorial's end is.
    Prefs().Flush();
}

bool HubTutorial::IsWelcomePending() const {
    return Prefs().GetInt(kPendingWelcomeKey) != 0;
}

void HubTutorial::ShowAfterTutorLevelPanel() {
    HubUI::Instance()->showTutorialAfterTutorLevel = false;
    afterTutorLevelPanel->SetActive(true);
    node->Require<Animation>().Play("ShowTutorialPanelAfterTutorLevel");
}

void HubTutorial::HideAfterTutorLevelPanel() {
    // The open panel stands for an unpaid gift. It is hidden after the payment, so a second call
    // stops here and adds nothing.
    if (!afterTutorLevelPanel->IsActiveSelf()) return;
    Bag::Instance()->AddGold(kWelcomeGold);
    Bag::Instance()->AddGem(kWelcomeGems);
    GiftReceipt::SavePaid(kPendingWelcomeKey, 0);
    afterTutorLevelPanel->SetActive(false);
    BeginUpgradesTutorial();
    Prefs().SetInt("SEND_ANALYTIC_FOR_FIRST_TRIP", 1);
}

void HubTutorial::BeginUpgradesTutorial() {
    _upgradesTutorialStep = 0;
    upgradesPanel->Child(0).SetActive(true);
    upgradesPanel->SetActive(true);
    node->Require<Animation>().Play("ShowStartUpgradesTutorial");
    ReportStep("begin");
}

void HubTutorial::UpgradesTutorialStartFirstTypewriteText() {
    upgradesPanel->At<TypewriteText>("0/Text").StartTypewrite();
}

// Swaps one guided step for the next: the first call hides child "0" and shows "1", the second
// opens the upgrade panel, hides "1" and shows "2".
void HubTutorial::UpgradesTutorialNextStep() {
    const int step = _upgradesTutorialStep++;
    // Child "2" is the last, so from the third call on there is nothing to swap and only the
    // counter grows.
    if (step > 1) return;
    if (step == 1) {
        HubUI::Instance()->ShowPanel("UPGRADE");
        ReportStep("open_panel");
    }
    upgradesPanel->At(std::to_string(step)).SetActive(false);
    upgradesPanel->At(std::to_string(step + 1)).SetActive(true);
}

void HubTutorial::EndUpgradesTutorial() {
    upgradesPanel->SetActive(false);
    ShowClickHelperOnPlayButton();
    ShowClickHelperOnStartTripButton();
    ReportStep("complete");
}
