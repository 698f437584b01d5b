/*
 * Runs the advisor's lessons on the level screen, along with the pointing hands and help windows.
 * A lesson shows an overlay or an advisor line, and each button handler swaps in the next piece
 * until ResumeJourney starts the adventure again. `step` tells the single dialogue button which
 * line was just read, and tutorialIsEnd keeps the merge lesson from opening inside another one.
 * CloseLessons clears the screen without resuming, and Dismiss adds the hands and windows to that.
 */
#include "level/tutorial/Tutorial.h"

#include <algorithm>

#include "level/GameLevel.h"
#include "level/escort/EscortPanel.h"
#include "level/escort/EscortSlot.h"
#include "level/screen/GameUI.h"
#include "level/screen/HeroPanel.h"
#include "level/screen/UpgradeList.h"
#include "level/tutorial/TutorialMergeFinger.h"
#include "platform/device/Device.h"
#include "platform/ui/Label.h"
#include "services/analytics/CollectAnalytics.h"
#include "services/widgets/FpsCounter.h"
#include "state/database/BD.h"
#include "state/items/Bag.h"
#include "state/items/PriceLabel.h"
#include "state/player/Provider.h"
#include "state/save/SaveGame.h"
#include "state/shared/AudioSounds.h"
#include "state/shared/Settings.h"

REGISTER(Tutorial)

namespace {

// The values follow text1 to text5, so 0 is text1 and 4 is text5. Reordering them breaks the match
// between `step` and the line on show.
enum Line { kWelcome, kNeedGuards, kReadyToMarch, kFlyersAhead, kSkyCovered };

/// A device whose average is no higher than this gets the lower frame rate.
constexpr int kSlowAverageFps = 51;
constexpr int kLowFrameRate = 30;
constexpr int kFlyLessonGold = 10;

void HandOver(Node& from, Node& to) {
    from.SetActive(false);
    to.SetActive(true);
}

void ReportProgress(const char* step) {
    CollectAnalytics::Instance()->LogEvent("tutorial_progress", "step", step);
}

void ReportProgress(const char* step, const FpsCounter& meter) {
    CollectAnalytics::Instance()->LogEvent("tutorial_progress",
                                           {{"step", step}, {"game_fps", meter.GetLastFpsCount()}});
}

// Entries of `guards` can be null, and those are skipped.
bool HasRangedGuard(const Player& player) {
    return std::ranges::any_of(
        player.guards, [](const Guard* guard) { return guard && guard->battleType == Guard::BattleType::Ranged; });
}

/// Nothing at the greatest leadership.
std::optional<Price> NextLeadershipPrice() {
    // The index is the present leadership. With five prices, leadership 4 still costs prices[4],
    // while leadership 5 is past the end and has no price.
    const std::vector<int>& prices = BD::Instance()->leadershipPrice;
    const int leadership = Provider::Instance()->leadership;
    if (leadership >= std::ssize(prices)) return std::nullopt;
    return Gold(prices[leadership]);
}

}  // namespace

Handle<Tutorial> Tutorial::Instance() {
    // The error is only logged. The caller still gets the empty handle and has to cope with it.
    if (!InstanceIfAny()) Log::Error("[GameLevel] error!");
    return InstanceIfAny();
}

EscortPanel& Tutorial::Escort() const {
    return *gameUI->escortPanel;
}

// The advisor.

void Tutorial::Say(Node& line) {
    // Clears the previous line first, so two texts do not show together. This also hides the
    // dialogue button, which Say does not bring back.
    HideDialogue();
    for (Node* part : {&*cameraForAvatar, &*dialoguePanel, &line}) part->SetActive(true);
}

void Tutorial::HideDialogue() {
    for (Node* part : {text1, text2, text3, text4, text5, dialogueButton, dialoguePanel, cameraForAvatar}) {
        part->SetActive(false);
    }
}

void Tutorial::DialogueButtonNext() {
    dialogueButton->SetActive(false);
    // The switch sees the line just read, while `step` already names the next. After kNeedGuards
    // it stands at kReadyToMarch, so ButtonClickSwordsmanHire can show text3 without setting it;
    // text5 follows kFlyersAhead in the same way.
    switch (step++) {
        case kWelcome: HandOver(*text1, *text2); break;
        case kNeedGuards:
            HideDialogue();
            ShowEscort1();
            break;
        case kReadyToMarch:
            HideDialogue();
            startAdventureTutorial1->SetActive(true);
            ReportProgress("adventure_1");
            break;
        case kFlyersAhead:
            HideDialogue();
            flyTutorial1->SetActive(true);
            break;
        case kSkyCovered:
            HideDialogue();
            EndFlyTutorial();
            break;
    }
}

// The first run.

void Tutorial::StartTutorial() {
    // There is no pausing during the first run; ButtonClickStartAdventure brings the button back.
    pauseButton->SetActive(false);
    step = kWelcome;
    Say(*text1);
    tutorialIsEnd = false;
    CollectAnalytics::Instance()->LogEvent("start_tutorial");
}

void Tutorial::ShowEscort1() {
    escortTutorial1->SetActive(true);
    ProbeFrameRate();
    ReportProgress("escort_1", *fpsCounter);
}

void Tutorial::ProbeFrameRate() const {
    const int average = fpsCounter->GetAverageFps();
    Log::Message("Current Average Game FPS: {}", average);
    // An average of 51 lowers the rate to 30 and 52 leaves the setting alone. Nothing here raises
    // it again.
    if (average > kSlowAverageFps) return;
    Settings::SetFrameRate(kLowFrameRate);
    Log::Message("Set Game Fps To {}", kLowFrameRate);
}

void Tutorial::ButtonClickEscort() {
    gameUI->SwitchCategory("ESCORT");
    HandOver(*escortTutorial1, *escortTutorial2);
    ReportProgress("escort_2", *fpsCounter);
}

void Tutorial::ButtonClickGuardSlot() {
    Escort().ClickOnEscortSlot(kMeleeSlot);
    HandOver(*escortTutorial2, *escortTutorial3);
    ReportProgress("escort_3");
}

void Tutorial::ButtonClickSwordsmanHire() {
    escortTutorial3->SetActive(false);
    Escort().BuyGuard(GuardIndex::Swordsman);
    Say(*text3);
    ReportProgress("escort_4_end");
}

void Tutorial::ButtonClickStartAdventure() {
    startAdventureTutorial1->SetActive(false);
    pauseButton->SetActive(true);
    ResumeJourney();
    CollectAnalytics::Instance()->LogEvent("end_tutorial");
}

// Shared ending of the first run, the flyer lesson and the merge lesson. From here on the merge
// lesson may start.
void Tutorial::ResumeJourney() {
    GameLevel::Instance()->StartAdventure();
    tutorialIsEnd = true;
}

// The first flyers.

void Tutorial::ShowFlyTutorial() {
    // An arrow in flight can end the wave while the merge lesson has the level paused.
    CloseLessons();
    GameLevel::Instance()->PauseAdventure();
    step = kFlyersAhead;
    Say(*text4);
    // CloseLessons has just set this to true, so it must be cleared after that call.
    tutorialIsEnd = false;
    // Marked at the start, so a lesson cut short by Dismiss still counts as given.
    Prefs().SetInt(kFlyLessonGiven, 1);
    CollectAnalytics::Instance()->LogEvent("start_fly_tutorial", "game_fps", fpsCounter->GetLastFpsCount());
}

void Tutorial::ContnieFlyTutorial() {
    flyTutorial1->SetActive(false);
    // A player who already has a ranged guard skips the hiring part, and the adventure resumes at
    // once.
    if (HasRangedGuard(*gameUI->player)) return EndFlyTutorial();
    gameUI->HideContentPanel();
    gameUI->SwitchCategory("ESCORT");
    Escort().SwitchCategory(EscortPanel::kFormationCategory);
    Bag::Instance()->AddGold(kFlyLessonGold, true);
    flyTutorial2->SetActive(true);
}

void Tutorial::ButtonClickOnRangeGuardSlot() {
    // With no free leadership the player gets one point without paying, before the slot is opened,
    // so that there is room for the archer.
    if (gameUI->player->GetFreeLeadership() <= 0) ++Provider::Instance()->leadership;
    Escort().ClickOnEscortSlot(kRangedSlot);
    HandOver(*flyTutorial3, *flyTutorial4);
}

void Tutorial::ButtonClickArcherHire() {
    flyTutorial4->SetActive(false);
    Escort().BuyGuard(GuardIndex::Archer);
    Say(*text5);
}

void Tutorial::EndFlyTutorial() {
    ResumeJourney();
    CollectAnalytics::Instance()->LogEvent("end_fly_tutorial", true);
}

// Merging.

void Tutorial::ShowMergeTutorial(EscortSlot& slot1, EscortSlot& slot2) {
    // The request is dropped, not queued, while another lesson runs. The preference is then left
    // unset too.
    if (!tutorialIsEnd) return;
    _mergeSlot1 = &slot1;
    _mergeSlot2 = &slot2;
    tutorialIsEnd = false;
    GameLevel::Instance()->PauseAdventure();
    mergeTutorial->SetActive(true);
    Prefs().SetInt(kMergeLessonGiven, 1);
}

// Needs ShowMergeTutorial to have run first, because both remembered slots are dereferenced here.
void Tutorial::StartMergeFingerAnimation() {
    Escort().HideGuardInfoPanel();
    Escort().HideBuyPanel();
    mergeTutorial->At<TutorialMergeFinger>("Finger").Show(*_mergeSlot1, *_mergeSlot2);
    for (EscortSlot* slot : Escort().escortSlots) {
        // Leaves just the two slots to be merged on screen. CloseLessons shows the others again.
        slot->node->SetActive(slot == _mergeSlot1 || slot == _mergeSlot2);
        slot->Hint().SetActive(false);
    }
}

void Tutorial::EndMergeTutorial() {
    CloseLessons();
    ResumeJourney();
}

// Brings the screen back to its state without a lesson but leaves the adventure as it is.
// EndMergeTutorial resumes afterwards, ShowFlyTutorial pauses, and Dismiss does neither.
void Tutorial::CloseLessons() {
    HideDialogue();
    for (Node* overlay : {escortTutorial1, escortTutorial2, escortTutorial3, startAdventureTutorial1, flyTutorial1,
                          flyTutorial2, flyTutorial3, flyTutorial4, mergeTutorial}) {
        overlay->SetActive(false);
    }
    for (EscortSlot* slot : Escort().escortSlots) slot->node->SetActive(true);
    pauseButton->SetActive(true);
    tutorialIsEnd = true;
}

void Tutorial::Dismiss() {
    CloseLessons();
    FirstCampaignLevelHelpTutorialEnd();
    SecondCampaignLevelHelpTutorialEnd();
    StopHintUpgradeHealth();
    // HireHints::End touches the hands only while its chain is running, so a slot's hand lit for
    // another reason has to be put out here.
    for (const EscortSlot* slot : Escort().escortSlots) slot->Hint().SetActive(false);
    // The help windows are closed by hand, since their Hide methods would call End on the freeze,
    // and Dismiss must resume nothing.
    _freeze.Forget();
    currencyPanel->SetActive(false);
    leadershipPanel->SetActive(false);
}

// Pointing hands.

void Tutorial::StartFirstCampaignLevelHelpTutorial() {
    _firstHints.Start(*gameUI);
    ShowCurrencyHelpPanel();
}

void Tutorial::ShowHintUpgradeHealth() {
    // The hint is not needed once the hero panel is open.
    if (!gameUI->heroPanel->IsShown()) SetHealthHint(true);
}

void Tutorial::StopHintUpgradeHealth() {
    SetHealthHint(false);
}

// Switches two hands together, one on the hero entry of the menu and one on the health upgrade
// button inside the panel, so the second is ready when the panel opens.
void Tutorial::SetHealthHint(bool shown) {
    hintHealthActive = shown;
    menu->At("HERO/Hint_Health").SetActive(shown);
    gameUI->heroPanel->upgradeContent->At("Health/Param/Panel/ButtonUpgrade/ClickHelpInformer").SetActive(shown);
}

// The help windows.

void Tutorial::ShowCurrencyHelpPanel() {
    _freeze.Begin();
    currencyPanel->SetActive(true);
}

void Tutorial::HideCurrencyHelpPanel() {
    _freeze.End();
    currencyPanel->SetActive(false);
}

void Tutorial::ShowLeadershipHelpPanel() {
    _freeze.Begin();
    // Filled before it is shown, so old numbers do not appear.
    UpdateLeadershipHelpPanel();
    leadershipPanel->SetActive(true);
}

void Tutorial::HideLeadershipHelpPanel() {
    _freeze.End();
    leadershipPanel->SetActive(false);
}

void Tutorial::UpdateLeadershipHelpPanel() {
    const Node& block = leadershipPanel->At("Window/ImproveBack");
    const std::optional<Price> price = NextLeadershipPrice();
    block.At<Label>("_value").SetText(std::to_string(Provider::Instance()->leadership));
    // At the greatest leadership there is no price, so the whole upgrade block goes and its label
    // is left alone.
    block.At("UpgradeLeadership").SetActive(price.has_value());
    if (price) ShowPrice(block.At<Label>("UpgradeLeadership/Param/ButtonUpgrade/_price"), *price);
}

void Tutorial::LeadershipHelpPanelImprove() {
    const std::optional<Price> price = NextLeadershipPrice();
    // TrySpend checks and pays in one step. When it fails, nothing below runs and leadership stays
    // as it was.
    if (!price || !Bag::Instance()->TrySpend(*price)) return;
    ++Provider::Instance()->leadership;
    BD::Instance()->AddAchievementProgress(AchievementIndex::Upgrades);
    SaveGame::Instance()->SAVE();
    AudioSounds::Instance()->PlayUpgradeSound();
    Escort().UpdateFormationCategory();
    // Must follow the increase, since it reads the new leadership and its next price. With five
    // prices, going from 4 to 5 removes the upgrade block.
    UpdateLeadershipHelpPanel();
}
