/*
 * Fills the hub's mini-game list and pre-start panels from the player's attempts and reward
 * tables, and launches the chosen game. UpdateData refreshes the total, the entries and whichever
 * panels are open. Select fills one panel before its clip plays, HidePanel refreshes everything
 * before the way back, and StartMiniGame hands over to MiniGame::Launch. Nothing is cached here:
 * attempts and rewards are read again at each refresh, so a change shows up only after the next
 * one.
 */
#include "minigames/HubMiniGamesManager.h"

#include "hub/HubScene.h"
#include "hub/HubUI.h"
#include "minigames/Display.h"
#include "platform/animation/Animation.h"
#include "platform/audio/AudioSource.h"
#include "platform/device/Device.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/widgets/Button.h"
#include "services/localization/Tr.h"
#include "state/boot/LoadingPanel.h"
#include "state/numbers/Numbers.h"
#include "state/player/Provider.h"

REGISTER(HubMiniGamesManager)

using MiniGames::MiniGame;

namespace {

// The key is stored on the device as spelled here; another spelling would make the notice appear
// again for players who have seen it.
constexpr const char* kNoticeShownKey = "MINI_GAMES_ENBALED_NOTIFICATION";
constexpr Color kAllAttemptsColor{0, 1, 0, 1};
constexpr Color kSomeAttemptsColor{1, 1, 1, 0.7f};
constexpr int kHoursText = 294;
constexpr int kMinutesText = 295;
constexpr int kNextAttemptText = 296;

// Whole minutes are split into hours and minutes and the seconds are dropped: 3700 seconds give 61
// minutes, shown as 1 and 1. Under a minute both numbers are 0.
std::string RestoreText(double seconds) {
    const int minutes = Truncate(seconds / 60);
    return fmt::format("{}: {} {} {} {}", Tr(kNextAttemptText), minutes / 60, Tr(kHoursText), minutes % 60,
                       Tr(kMinutesText));
}

}  // namespace

void HubMiniGamesManager::UpdateData() {
    if (Prefs().GetInt(kNoticeShownKey) == 0) ShowMiniGamesEnabledNotification();
    UpdateTotal();
    // The gold rows are rescaled before the loop, so that an open panel is filled from the current
    // amounts.
    MiniGame::ScaleGoldRewards();
    for (int game = 0; game < MiniGameIndex::Count; ++game) {
        UpdateEntry(game);
        // An attempt may come back while the player waits at the panel.
        if (PreStartPanel(game).IsActive()) UpdatePreStartPanel(game);
    }
}

void HubMiniGamesManager::ClosePreStartPanels() {
    for (int game = 0; game < MiniGameIndex::Count; ++game) PreStartPanel(game).SetActive(false);
}

// Fills the panel first, so that the clip starts on current rewards and attempts.
void HubMiniGamesManager::Select(int game, const char* clip) {
    UpdatePreStartPanel(game);
    node->Require<Animation>().Play(clip);
}

void HubMiniGamesManager::HidePanel(const char* clip) {
    UpdateData();
    node->Require<Animation>().Play(clip);
}

void HubMiniGamesManager::StartMiniGame(int game) {
    // Launch spends an attempt without asking, so the check has to be made here, whatever state
    // the button was left in.
    if (MiniGame::At(game).Attempts() == 0) return;
    Provider::Instance()->hubScene->musicSource->Stop();
    MiniGame::At(game).Launch(*HubUI::Instance()->loadingPanel);
}

// The order of the array must follow MiniGameIndex: snake, rider, sentry. An index outside it
// throws.
Node& HubMiniGamesManager::PreStartPanel(int game) const {
    return *std::array{snakePreStartPanel, riderPreStartPanel, sentryPreStartPanel}.at(game);
}

// The key is set as soon as the notice is shown, not when it is dismissed, so later calls of
// UpdateData leave it alone.
void HubMiniGamesManager::ShowMiniGamesEnabledNotification() {
    miniGamesEnabledNotification->SetActive(true);
    Prefs().SetInt(kNoticeShownKey, 1);
}

void HubMiniGamesManager::UpdateTotal() {
    int total = 0;
    for (int game = 0; game < MiniGameIndex::Count; ++game) total += MiniGame::At(game).Attempts();
    // Full means that the sum equals the number of games times the attempts of one game; a single
    // spent attempt turns the text to the paler colour.
    const bool full = total == MiniGameIndex::Count * Provider::kMiniGameAttempts;
    miniGamesTotalAvailableText->SetText(MiniGames::AttemptsText(total));
    miniGamesTotalAvailableText->color = full ? kAllAttemptsColor : kSomeAttemptsColor;
}

// The entry is found by child position, so the list's children must stand in index order. REWARDS
// needs one child more than there are tiers, and the reward table a row for each tier.
void HubMiniGamesManager::UpdateEntry(int game) {
    const Node& entry = mainPanelMiniGamesListContent->Child(game);
    ShowAttempts(game, entry.At<Label>("_count"), entry.At<Label>("ButtonNext/_timer"));
    const Table<Reward>& rewards = MiniGame::At(game).Rewards();
    for (int tier = 0; tier < MiniGame::kTiers; ++tier) {
        // Child 0 is the plate behind the icons.
        entry.At("REWARDS").Child(tier + 1).Require<Image>().sprite = rewards.at(tier).GetRewardIcon();
    }
}

void HubMiniGamesManager::UpdatePreStartPanel(int game) {
    const Node& window = PreStartPanel(game).At("Window");
    MiniGames::ShowRewards(window.At("Rewards"), MiniGame::At(game).Rewards());
    ShowAttempts(game, window.At<Label>("Attempt/_count"), window.At<Label>("Attempt/_timer"));
    window.At<Button>("ButtonSTART").interactable = MiniGame::At(game).Attempts() > 0;
}

// Shared by the list entries and the pre-start panels, so both show the same count, colour and
// timer.
void HubMiniGamesManager::ShowAttempts(int game, Label& count, Label& timer) const {
    const int attempts = MiniGame::At(game).Attempts();
    count.SetText(MiniGames::AttemptsText(attempts));
    count.color = attempts > 0 ? attemptAvailableColor : attemptDisableColor;

    // The timer's text is written only while attempts are below the full number; otherwise the
    // label is hidden and keeps its old text.
    const bool restoring = attempts < Provider::kMiniGameAttempts;
    if (restoring) timer.SetText(RestoreText(Provider::Instance()->GetAttemptRestoreTime(game)));
    timer.node->SetActive(restoring);
}
