/*
 * Connects a running level to its screen: it copies the state of the level, bag and hero into
 * labels and gauges, and routes button presses to the panels and windows. One content panel is
 * open at a time, and opening or closing it also moves the info bar and the low-health vignette
 * between their docks. Rewards tied to an ad take two steps: a click makes the offer, and a Send
 * method, handed over by name, grants the reward after checking that its window still stands.
 */
#include "level/screen/GameUI.h"

#include <algorithm>

#include "hub/HubPanel.h"
#include "level/GameLevel.h"
#include "level/camera/GameCamera.h"
#include "level/escort/EscortPanel.h"
#include "level/hero/Player.h"
#include "level/road/Chest.h"
#include "level/screen/ActionPanel.h"
#include "level/screen/ChestPanel.h"
#include "level/screen/GamePausePanel.h"
#include "level/screen/HeroPanel.h"
#include "level/screen/IncomePanel.h"
#include "level/tutorial/Tutorial.h"
#include "platform/animation/Animation.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/widgets/Slider.h"
#include "services/ads/AdOffers.h"
#include "services/analytics/CollectAnalytics.h"
#include "services/localization/Tr.h"
#include "services/widgets/FpsCounter.h"
#include "state/boot/LoadingPanel.h"
#include "state/database/BD.h"
#include "state/items/Bag.h"
#include "state/numbers/Numbers.h"
#include "state/player/Provider.h"
#include "state/shared/Common.h"

REGISTER(GameUI)

namespace {

constexpr float kResurrectionPercent = 70;
/// With more hints than this on the screen, Defence gives way to the next one.
constexpr int kCrowdedHints = 3;

// The bar takes a share and the text whole numbers: 12.7 of 100 fills 0.127 and reads "12 / 100".
// A limit of zero gives an empty bar instead of a division by zero.
void ShowGauge(Slider& gauge, float value, float limit) {
    gauge.SetValue(limit > 0 ? value / limit : 0);
    gauge.At<Label>("_value").SetText(fmt::format("{} / {}", Truncate(value), Truncate(limit)));
}

void ReportResurrection(const char* action) {
    CollectAnalytics::Instance()->LogEvent("resurrect_panel_action", "action", action);
}

}  // namespace

void GameUI::OnStart() {
    for (GameplayContentPanel* panel : ContentPanels()) panel->InitializePanel();
}

void GameUI::UpdateCurrency() {
    coinText->SetText(std::to_string(GameLevel::Instance()->coins));
    goldText->SetText(std::to_string(Bag::Instance()->gold));
    gemText->SetText(std::to_string(Bag::Instance()->gem));
}

// Hidden panels can be skipped because the hero and income panels redraw their prices when shown.
// The escort panel is asked part by part, since each part has its own update.
void GameUI::UpdatePrices() {
    if (heroPanel->IsShown()) heroPanel->UpdateColorPriceOnUpgradeButtons();
    if (incomePanel->IsShown()) incomePanel->UpdateColorPriceOnUpgradeButtons();
    if (escortPanel->upgradePanel->IsActive()) escortPanel->UpdateColorPriceOnUpgradeButtons();
    if (escortPanel->buyPanel->IsActive()) escortPanel->UpdateBuyPanelGoldInformer();
    if (escortPanel->guardInfoPanel->IsActive()) escortPanel->UpdateGuardInfoPanel();
}

void GameUI::UpdateStatus() {
    ShowGauge(*hpSlider, player->hp, player->GetMaxHp());
    ShowGauge(*mpSlider, player->energy, player->GetMaxEnergy());
    lowHpVignette->SetActive(player->IsHealthLow());
}

void GameUI::PlayMinusHpAnimation(int damage) {
    hpSlider->At<Label>("_dmg").SetText(fmt::format("-{}", damage));
    hpSlider->node->Require<Animation>().Play();
}

void GameUI::ShowNotification(const std::string& text, Color color) {
    Label& line = notificationFab.Make(*notificationContainer).At<Label>("#0/#0");
    line.SetText(text);
    line.color = color;
}

void GameUI::ShowGain(const TextId& what, int amount, Color color) {
    ShowNotification(fmt::format("{}: +{}", Tr(what), amount), color);
}

// The count is taken before the hint is switched on, and it serves as the hint's new place: with
// two showing, it moves to index 2. The cap keeps that index valid when every hint is already
// showing. With four showing beforehand, Defence is hidden.
void GameUI::ShowSkillHelpButton(const std::string& buttonName) {
    const int shown = static_cast<int>(std::ranges::count_if(skillsHelperContainer->Children(), &Node::IsActiveSelf));
    Node& hint = skillsHelperContainer->At(buttonName);
    hint.SetSiblingIndex(std::min(shown, skillsHelperContainer->ChildCount() - 1));
    hint.SetActive(true);
    if (shown > kCrowdedHints) HideSkillHelpButton("Defence");
}

void GameUI::HideSkillHelpButton(const std::string& buttonName) {
    skillsHelperContainer->At(buttonName).SetActive(false);
}

// Works one way: it hides hints the hero's energy no longer covers, but brings none back when
// energy returns.
void GameUI::CheckSkillsInSkillsHelper() {
    for (const Skill& skill : BD::Instance()->skills) {
        if (skill.IsLearned() && player->energy < skill.GetEnergyRequired()) HideSkillHelpButton(skill.skillIdent);
    }
}

// The category must name both a panel under gameplayContentPanel and a button under the menu.
void GameUI::SwitchCategory(const std::string& targetCategory) {
    auto& panel = gameplayContentPanel->At<GameplayContentPanel>(targetCategory);
    menu->At<Animation>(targetCategory).Play();
    // Has to be asked before HideEveryPanel, after which an open panel would look closed and be
    // opened again.
    if (panel.IsShown()) {
        HideContentPanel();
        GameCamera::Instance()->SetCameraFullscreenMode(false);
        return;
    }

    infoBar->SetParent(*gameplayContentPanel);
    infoBar->SetSiblingIndex(0);
    infoBarOpen.Put(*infoBar);
    vignetteOpen.Put(*lowHpVignette);
    HideEveryPanel();
    // Comes after HideEveryPanel, which clears the marks of all four buttons, this one included.
    MarkMenuButton(targetCategory, true);
    gameplayContentPanel->SetActive(true);
    panel.ShowPanel();
    GameCamera::Instance()->SetCameraWindowedMode(false);
}

// The info bar is moved out before gameplayContentPanel is switched off, or it would vanish with
// its parent. The camera mode is left to the caller.
void GameUI::HideContentPanel() {
    infoBar->SetParent(*node);
    infoBar->SetSiblingIndex(gameplayContentPanel->SiblingIndex() + 1);
    infoBarClosed.Put(*infoBar);
    vignetteClosed.Put(*lowHpVignette);
    HideEveryPanel();
    gameplayContentPanel->SetActive(false);
}

std::array<GameplayContentPanel*, 4> GameUI::ContentPanels() const {
    return {&*actionPanel, &*escortPanel, &*heroPanel, &*incomePanel};
}

// A panel's node name doubles as the name of its menu button, so the two must be renamed together.
void GameUI::HideEveryPanel() {
    for (GameplayContentPanel* panel : ContentPanels()) {
        panel->HidePanel();
        MarkMenuButton(panel->node->name, false);
    }
}

void GameUI::MarkMenuButton(const std::string& category, bool chosen) {
    const Node& button = menu->At(category);
    button.At("Background/active").SetActive(chosen);
    button.At("CloseIndicator").SetActive(chosen);
}

void GameUI::ShowBuffsPanel() {
    At<HubPanel>("BUFFS_PANEL").ShowPanel();
}

// The button that opens this panel goes away once both the chest and the gold buff are owned, as
// nothing is left to get there.
void GameUI::HideBuffsPanel() {
    const Provider& provider = *Provider::Instance();
    if (provider.buffChests && provider.buffGold) buttonBuffs->SetActive(false);
    At<HubPanel>("BUFFS_PANEL").HidePanel();
}

// Uses Dismiss for the chest and pause windows, because their usual ways of closing would restore
// the speed from before they opened.
void GameUI::CloseWindows() {
    tutorial->Dismiss();
    chestPanel->Dismiss();
    pausePanel->Dismiss();
    HideResurrectPanel();
    HideContentPanel();
    GameCamera::Instance()->SetCameraFullscreenMode(false);
    Common::DisableAllChildsInParent(*skillsHelperContainer);
    newWaveInformer->SetActive(false);
    lowHpVignette->SetActive(false);
}

void GameUI::ShowChestPanel(Chest& fromChest) {
    chestPanel->Open(fromChest);
}

void GameUI::GetChestReward(int index) {
    chestPanel->TakeOne(index);
}

// The method to call is passed as text, so renaming SendChestBothReward means changing this string
// too. TakeBoth checks again that the offer is still on the screen.
void GameUI::GetChestBothReward() {
    AdOffers::OfferForInterstitial(*this, "SendChestBothReward");
}

void GameUI::SendChestBothReward() {
    chestPanel->TakeBoth();
}

void GameUI::GiveChestRewardToGuards() {
    chestPanel->GiveToGuards();
}

void GameUI::ShowResurrectPanel() {
    resurrectPanel->SetActive(true);
    GameLevel::Instance()->PauseAdventure();
}

void GameUI::HideResurrectPanel() {
    resurrectPanel->SetActive(false);
}

void GameUI::ResurrectPanelClickResurrect() {
    AdOffers::Offer(*this, "SendPlayerResurrectEffect", {});
}

// Hiding the panel is also what stops a second call, which then returns at the first line. A hero
// with a maximum of 200 health comes back with 140.
void GameUI::SendPlayerResurrectEffect() {
    if (!resurrectPanel->IsActiveSelf()) return;
    GameLevel& level = *GameLevel::Instance();
    player->ResurrectHero(PercentOf(player->GetMaxHp(), kResurrectionPercent));
    level.alreadyResurrected = true;
    level.pauseCooldownImage->fillAmount = 0;
    HideResurrectPanel();
    AdOffers::CountWatched();
    ReportResurrection("resurrect");
    CollectAnalytics::Instance()->LogUserCustomAttribute("Resurrected", 1, CollectAnalytics::AttributeType::CounterInt);
}

void GameUI::ResurrectPanelClickCancel() {
    HideResurrectPanel();
    GameLevel::Instance()->EndLevel(false, false);
    ReportResurrection("reject");
}

// No bonus can be asked for once the way home has begun. The reward goes to GameLevel rather than
// this class, with isWin encoded as its argument.
void GameUI::EndPanelGetGoldBonus(bool isWin) {
    if (!_goingHome) AdOffers::Offer(*GameLevel::Instance(), "SendGoldBonusToPlayer", Encode(isWin));
}

// The exchange lets just the first press through; OnDisable clears the flag for the next use.
// After a bonus was taken, PaceInterstitial is not called at all and the fixed exit delay applies.
void GameUI::EndPanelGoToHome() {
    if (std::exchange(_goingHome, true)) return;
    chestPanel->Dismiss();
    const bool tookBonus = GameLevel::Instance()->takenBonusGoldOnEndLevel;
    Run(GoHomeAfter(tookBonus ? AdOffers::kExitDelay : AdOffers::PaceInterstitial()));
}

Routine GameUI::GoHomeAfter(float seconds) {
    co_await WaitReal(seconds);
    loadingPanel->StartTransition(true, 0);
}
