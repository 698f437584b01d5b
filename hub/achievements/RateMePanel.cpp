/*
 * Asks for a rating and reports each acceptance or refusal to the analytics. Accepting opens the
 * store page, waits 2.5 seconds and then either pays the gift or, if that was done before, just
 * closes the window.
 */
#include "hub/achievements/RateMePanel.h"

#include "platform/device/Device.h"
#include "services/analytics/CollectAnalytics.h"

REGISTER(RateMePanel)

namespace {

constexpr const char* kAnswerKey = "RATE_ME";
// Shares one preference with kPaid, so the two values must differ for HasPaid to tell them apart.
constexpr int kRefused = 1;
constexpr float kDelaySeconds = 2.5f;

}  // namespace

bool RateMePanel::HasPaid() {
    return Prefs().GetInt(kAnswerKey) == kPaid;
}

void RateMePanel::ShowRateMePanel(const std::string& reason) {
    showReason = reason;
    Node& gift = rateMePanel->At("Gift");
    ShowGiftAmounts(gift);
    gift.SetActive(!HasPaid());
    ShowStep(*rateMePanel);
    node->SetActive(true);
}

void RateMePanel::ButtonRate() {
    OpenStorePage();
    Run(ShowRewardPanel());
}

Routine RateMePanel::ShowRewardPanel() {
    ShowStep(*delayPanel);
    ChooseItem();
    co_await Wait(kDelaySeconds);
    // Read after the wait, so if two taps start two routines, the later one finds the gift paid
    // and only closes the window.
    if (HasPaid()) {
        node->SetActive(false);
    } else {
        PayGift(*rewardPanel, kAnswerKey);
    }
    Report("rate");
}

void RateMePanel::ButtonReject() {
    node->SetActive(false);
    // A later refusal must not wipe out the note that the gift was paid.
    if (!HasPaid()) Prefs().SetInt(kAnswerKey, kRefused);
    Report("reject");
}

void RateMePanel::Report(const std::string& result) const {
    CollectAnalytics::Instance()->LogEvent("rate_us", {{"show_reason", showReason}, {"rate_result", result}}, true);
}
