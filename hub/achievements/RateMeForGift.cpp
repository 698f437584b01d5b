/*
 * Leads the player through the quest's steps: the question, a wait while the store page opens, an
 * error, a second wait and the gift. The two waits last 4 seconds each and run as routines, so the
 * buttons' handlers return at once. A preference records that the gift was paid, which stops the
 * quest from opening again.
 */
#include "hub/achievements/RateMeForGift.h"

#include "hub/HubUI.h"
#include "hub/achievements/HubAchievementsPanel.h"
#include "platform/device/Device.h"
#include "platform/ui/Label.h"
#include "services/analytics/CollectAnalytics.h"
#include "services/localization/Tr.h"

REGISTER(RateMeForGift)

namespace {

constexpr const char* kQuestKey = "QUEST_RATE_ME";
constexpr int kConfirmText = 384;
constexpr float kCheckSeconds = 4;

void ReportClick(const std::string& click) {
    CollectAnalytics::Instance()->LogEvent("rate_us_error_panel", {{"click", click}}, true);
}

}  // namespace

bool RateMeForGift::IsDone() {
    return Prefs().GetInt(kQuestKey) != 0;
}

void RateMeForGift::ShowRateMePanel() {
    if (IsDone()) return;
    At<Label>("Prestart/ButtonCONFIRM/Descr").SetText(TrUpper(kConfirmText));
    ShowGiftAmounts(At("Prestart/Gift"));
    ShowStep(At("Prestart"));
    node->SetActive(true);
}

void RateMeForGift::ClickBeginRateMe() {
    ShowStep(At("DelayPanel"));
    OpenStorePage();
    Run(RateMeErrorCheckPanel());
}

Routine RateMeForGift::RateMeErrorCheckPanel() {
    co_await Wait(kCheckSeconds);
    ShowStep(At("ErrorPanel"));
}

void RateMeForGift::RateMeErrorCheckPanelClickButton(bool withRedirect) {
    ShowStep(At("DelayPanel"));
    Run(CompleteRateMe(kCheckSeconds));
    if (withRedirect) OpenStorePage();
    ReportClick(withRedirect ? "to_store" : "repeat_check");
}

Routine RateMeForGift::CompleteRateMe(float delayTime) {
    // PayGift reads the chosen item, so one must be picked before it runs.
    ChooseItem();
    co_await Wait(delayTime);
    // Tested after the wait, since another check may have paid in the meantime. This keeps two
    // overlapping routines from both giving the gift.
    if (IsDone()) {
        HideRateMePanel();
        co_return;
    }
    PayGift(At("RewardPanel"), kQuestKey);
    HubUI::Instance()->achievementsPanel->UpdatePanel();
}

void RateMeForGift::RateMeErrorCheckPanelClickClose() {
    ShowStep(At("Prestart"));
    HideRateMePanel();
    ReportClick("close_panel");
}
