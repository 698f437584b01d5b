/*
 * Runs the screen around a mini-game: start buttons, countdown, header, end panel and the ways
 * out. The engine calls InitializeUI before a run, UpdateHeader at each pick-up and ShowEndPanel
 * once at the end, where rewards are paid, shown and saved. The bonus attempt and both exits
 * follow from the end panel, and `_leaving` keeps a second exit from starting. Counts and rewards
 * are read from the engine and its game, not stored here.
 */
#include "minigames/GameScreen.h"

#include "minigames/Display.h"
#include "minigames/GameEngine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Slider.h"
#include "services/ads/AdOffers.h"
#include "services/analytics/CollectAnalytics.h"
#include "services/localization/Tr.h"
#include "state/items/Bag.h"
#include "state/numbers/Numbers.h"
#include "state/save/SaveGame.h"
#include "state/shared/Common.h"

namespace MiniGames {
namespace {

constexpr Color kVictoryColor{0, 1, 0.5f, 1};
constexpr Color kDefeatColor{1, 0.5f, 0.5f, 1};
constexpr int kDefeatText = 297;
constexpr int kVictoryText = 310;

}  // namespace

void GameScreen::InitializeUI() {
    // The same screen serves repeated runs, so the exit buttons must be opened again here.
    _leaving = false;
    ShowStartButtons(true);
    ShowControls(false);
    endPanel->SetActive(false);
    UpdateHeader();
    node->SetActive(true);
    if (engine->Game().TakeFirstHelp()) helpPanel->SetActive(true);
}

void GameScreen::UpdateHeader() {
    ShowTreasure(*header);
}

void GameScreen::ButtonStartGame() {
    ShowStartButtons(false);
    ShowControls(true);
    _counterValue = kCountdownSeconds;
    _counterProcess = true;
    ShowCounterDigit(Truncate(kCountdownSeconds));
    counter->SetActive(true);
}

void GameScreen::OnFrame(const Frame& frame) {
    if (!_counterProcess) return;
    _counterValue -= frame.realDelta;
    _counterProcess = _counterValue > 0;
    // Rounds up to the second in progress: 2.4 left shows 3 and 0.3 shows 1. At zero the digit is
    // no longer updated.
    if (_counterProcess) ShowCounterDigit(Truncate(_counterValue) + 1);
}

void GameScreen::ShowEndPanel(bool isWin) {
    const MiniGame& game = engine->Game();
    const float progress = engine->Progress(isWin);
    engine->PlayEndMusic(isWin);
    ShowControls(false);

    // Must come before RotateRewards, since PayTiers reads the rewards of the run just played.
    PayTiers(game.TiersReached(progress));
    Bag::Instance()->AddGold(engine->GoldEarned());
    Bag::Instance()->AddGem(engine->pickedGem);

    ShowOutcome(isWin, progress);
    UpdateRepeatButton();
    // Switched off first, as it may still be on from an earlier run; the next call decides afresh.
    BonusButton().SetActive(false);
    ShowBonusAttemptButton(progress);
    endPanel->SetActive(true);

    game.RotateRewards();
    // Saved after both the payment and the rotation, so the save cannot hold the one without the
    // other.
    SaveGame::Instance()->SAVE();
    CollectAnalytics::Instance()->LogEvent(
        "end_mini_game",
        {{"ident", game.ident}, {"victory", isWin ? "True" : "False"}, {"time", Truncate(engine->gameTime)}});
}

void GameScreen::PayTiers(int reached) {
    const Table<Reward>& rewards = engine->Game().Rewards();
    Node& rows = Window().At("Rewards");
    ShowRewards(rows, rewards);
    // Tiers are paid from the bottom up: with 2 reached, rows 0 and 1 are lit and paid and the
    // rest stay dark.
    for (int tier = 0; tier < MiniGame::kTiers; ++tier) rows.Child(tier).At("_active").SetActive(tier < reached);
    for (int tier = 0; tier < reached; ++tier) {
        if (rewards.at(tier).type == Reward::Type::RandomEquip) {
            // The item is drawn only now, so its own icon replaces the general one set by
            // ShowRewards.
            rows.Child(tier).At<Image>("RewardIcon").sprite = Bag::Instance()->AddRandomEquipItem().icon;
        } else {
            rewards.at(tier).SendRewardToPlayer(false);
        }
    }
}

void GameScreen::ShowOutcome(bool isWin, float progress) {
    Node& window = Window();
    window.At<Image>("HeadBack").color = isWin ? kVictoryColor : kDefeatColor;
    window.At<Label>("HeadBack/Head").SetText(TrUpper(isWin ? kVictoryText : kDefeatText));
    window.At<Slider>("CompleteSlider").SetValue(progress);
    window.At<Label>("CompleteSlider/_value").SetText(ProgressText(progress));
    ShowTreasure(window);
}

void GameScreen::ShowBonusAttemptButton(float gameProgress) {
    const float chance = engine->Game().BonusAttemptChance(gameProgress);
    // A chance of zero or less is ruled out without a draw.
    if (chance > 0 && Common::IsSuccesfull(chance)) BonusButton().SetActive(true);
}

void GameScreen::ButtonGetBonusAttempt() {
    // The method is passed by name, so renaming SendPlayerBonusAttempt means changing this text
    // too.
    if (!_leaving && BonusButton().IsActive()) AdOffers::Offer(*this, "SendPlayerBonusAttempt");
}

void GameScreen::SendPlayerBonusAttempt() {
    // Looks at the button's own flag, not its parents', so the reward still arrives if the panel
    // above is hidden. The flag is cleared next, which makes a second call do nothing.
    if (!BonusButton().IsActiveSelf()) return;
    BonusButton().SetActive(false);
    engine->Game().GrantAttempt();
    UpdateRepeatButton();
    AdOffers::CountWatched();
    AdOffers::PostponeInterstitial();
    SaveGame::Instance()->SAVE();
    CollectAnalytics::Instance()->LogEvent("get_minigame_bonus_attempt", "game", engine->Game().ident);
}

void GameScreen::ButtonGoToMainMenu() {
    // The flag is shared with ButtonRepeatGame, so the first press of either wins.
    // PaceInterstitial gives the seconds to wait before loading.
    if (!std::exchange(_leaving, true)) Run(StartLoadingHub(AdOffers::PaceInterstitial()));
}

void GameScreen::ButtonRepeatGame() {
    if (!std::exchange(_leaving, true)) Run(StartLoadingRepeat(AdOffers::PaceInterstitial()));
}

Routine GameScreen::StartLoadingHub(float time) {
    co_await WaitReal(time);
    // The count of exits has changed.
    SaveGame::Instance()->SAVE();
    loadingPanel->StartTransition(true, 0);
}

Routine GameScreen::StartLoadingRepeat(float time) {
    co_await WaitReal(time);
    // Repeating goes through the same Launch with the loading panel, not straight back to
    // InitializeUI.
    engine->Game().Launch(*loadingPanel);
}

void GameScreen::ShowControls(bool shown) {
    At("ButtonLEFT").SetActive(shown);
    At("ButtonRIGHT").SetActive(shown);
}

std::string GameScreen::ProgressText(float progress) const {
    // Cut, not rounded, so 99.9 reads 99% and 100% appears only when it is reached.
    return fmt::format("{}%", Truncate(progress));
}

void GameScreen::ShowStartButtons(bool shown) {
    At("ButtonSTART").SetActive(shown);
    At("ButtonHELP").SetActive(shown);
}

void GameScreen::ShowCounterDigit(int digit) {
    counter->Child(0).Require<Label>().SetText(std::to_string(digit));
}

void GameScreen::ShowTreasure(Node& panel) {
    // Shows the gold earned, which is pick-ups times the game's rate, while gems are shown as
    // counted.
    panel.At<Label>("Gold/_value").SetText(std::to_string(engine->GoldEarned()));
    panel.At<Label>("Gem/_value").SetText(std::to_string(engine->pickedGem));
}

// Called again after a bonus attempt is granted, which can turn a dead repeat button back on.
void GameScreen::UpdateRepeatButton() {
    const int attempts = engine->Game().Attempts();
    Window().At<Label>("ButtonRepeat/_count").SetText(AttemptsText(attempts));
    Window().At<Button>("ButtonRepeat").interactable = attempts > 0;
}

}  // namespace MiniGames
