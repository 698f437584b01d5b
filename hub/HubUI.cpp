/*
 * Handles arrival in the hub, keeps its counters and menu buttons current, and opens its panels.
 * Initialize refreshes the display first and then raises whatever notices are due, reading the
 * flags that a finished level left behind. The dots are drawn by asking the panels themselves,
 * which need not be open for that. OnWake fetches the provider and database that the other methods
 * rely on, so it has to run before them.
 */
#include "hub/HubUI.h"

#include <algorithm>

#include "hub/HubCamera.h"
#include "hub/HubPanel.h"
#include "hub/HubScene.h"
#include "hub/achievements/HubAchievementsPanel.h"
#include "hub/buffs/HubBuffsPanel.h"
#include "hub/cards/HubCardsPanel.h"
#include "hub/daily/HubDailyPanel.h"
#include "hub/equipment/HubEquipPanel.h"
#include "hub/guards/HubGuardsWindow.h"
#include "hub/hero/HubCustomizePanel.h"
#include "hub/hero/HubHeroPanel.h"
#include "hub/map/PlaySelector.h"
#include "hub/map/PreStartScreen.h"
#include "hub/mines/HubMinePanel.h"
#include "hub/notices/HubAdviceAfterLevelLose.h"
#include "hub/notices/HubLevelCompleteNotification.h"
#include "hub/notices/HubTutorial.h"
#include "hub/pass/HubProgressPanel.h"
#include "hub/research/HubResearchPanel.h"
#include "hub/settings/HubSettingsPanel.h"
#include "hub/shared/GiftReceipt.h"
#include "hub/shop/HubShopPanel.h"
#include "hub/upgrades/HubUpgradesPanel.h"
#include "platform/device/Device.h"
#include "platform/ui/Label.h"
#include "platform/ui/widgets/Button.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/CollectAnalytics.h"
#include "state/boot/LoadingPanel.h"
#include "state/database/BD.h"
#include "state/items/Bag.h"
#include "state/player/GameStatistics.h"
#include "state/player/Provider.h"

REGISTER(HubUI)

namespace {

constexpr int kAdsForPatronPerk = 200;
constexpr int kFullPatronProgress = 250;
constexpr int kAchievementsForResearch = 6;

// Sets fixed states rather than toggling, so it can be repeated on every refresh. The button's own
// indicator stays lit until the caller's flag says it was seen.
void Unlock(Node& button, bool seenBefore) {
    button.At("StopPanel").SetActive(false);
    button.At("Icon").SetActive(true);
    button.Require<Button>().interactable = true;
    button.At("UnlockIndicator").SetActive(!seenBefore);
}

}  // namespace

void HubUI::OnWake() {
    provider = Provider::Instance();
    bd = BD::Instance();
}

void HubUI::Initialize() {
    // Either condition is enough: with showAds off, the number of watched ads does not matter. The
    // same progress value is passed on each arrival that qualifies.
    if (provider->totalWatchedAds >= kAdsForPatronPerk || !provider->showAds) {
        bd->SetPerkProgress(PerkIndex::Patron, kFullPatronProgress);
    }
    UpdateStatsPanel();
    UpdateHubIndicators();
    if (provider->gameStarted) ShowNotices();
    AdsManager::Instance()->ReportBannerRevenue();
}

// The checks do not exclude one another, so a single arrival can raise several notices.
void HubUI::ShowNotices() {
    GiftReceipt::Settle();
    if (showTutorialAfterTutorLevel || hubTutorial->IsWelcomePending()) hubTutorial->ShowAfterTutorLevelPanel();
    if (showEndGameDialoguePanel) ShowEndGameDialogue();
    levelCompleteNotification->RestorePending();
    // A transition shows this one itself, once the screen has cleared.
    if (showLevelCompleteNotification && !loadingPanel->node->IsActive()) levelCompleteNotification->Show();
}

void HubUI::ShowEndGameDialogue() {
    provider->hubScene->At("PLAYER_FOR_END_GAME_AVATAR").SetActive(true);
    endGameDialoguePanel->SetActive(true);
    // Recorded as soon as the dialogue opens, not when it is closed. Clearing the flag below keeps
    // the next arrival from opening it again.
    Prefs().SetInt(kEndGameDialogueKey, 1);
    CollectAnalytics::Instance()->LogEvent("end_game", true, CollectAnalytics::CollectType::Once);
    showEndGameDialoguePanel = false;
}

// Writes the totals as they stand at the moment of the call. Nothing here watches the bag, so code
// that changes gold, gems or leadership has to call this afterwards.
void HubUI::UpdateStatsPanel() {
    const Bag& bag = *Bag::Instance();
    goldText->SetText(std::to_string(bag.gold));
    gemText->SetText(std::to_string(bag.gem));
    leadershipText->SetText(std::to_string(provider->leadership));
}

void HubUI::UpdateHubIndicators() {
    UpdateDots();
    UnlockButtons();
}

void HubUI::UpdateDots() {
    // The paths in this method must match the node names in the menus' layout.
    miniMenu->At("ButtonDaily/Indicator").SetActive(HubDailyPanel::IsRewardOpen());
    miniMenu->At("ButtonMine/Indicator").SetActive(minesPanel->ShowAvailableIndicator());
    miniMenu->At("ButtonBuffs/Indicator").SetActive(buffsPanel->ShowAvailableIndicator());
    miniMenu->At("ButtonAchievements/Indicator").SetActive(achievementsPanel->ShowAvailableIndicator());
    mainMenu->At("BUTTONS/ButtonEquipment/Indicator").SetActive(equipPanel->ShowAvailableActionIndicator());
    mainMenu->At("BUTTONS/ButtonEquipment/IndicatorNew").SetActive(equipPanel->ShowNewItemsIndicator());
    mainMenu->At("BUTTONS/ButtonShop/Indicator").SetActive(shopPanel->ShowMenuIndicator());
    mainMenu->At("ButtonHero/Indicator").SetActive(heroPanel->ShowPerksIndicator());
    mainMenu->At("ButtonBattlePass/Indicator").SetActive(progressPanel->ShowHubIndicator());
}

// Only ever opens buttons, never locks them. A total of 6 achievements opens research, while 5
// leaves its button as it was.
void HubUI::UnlockButtons() {
    if (bd->worlds.at(WorldIndex::SecondCampaign)->isCompleted) {
        Unlock(mainMenu->At("BUTTONS/ButtonCards"), provider->hubCardsUnlockIndicatorShowed);
    }
    if (GameStatistics::Instance()->GetTotalAchievementsComplete() >= kAchievementsForResearch) {
        Unlock(mainMenu->At("BUTTONS/ButtonResearch"), provider->hubResearchesUnlockIndicatorShowed);
    }
}

void HubUI::SetMenusActive(bool active) {
    mainMenu->SetActive(active);
    miniMenu->SetActive(active);
    statsPanel->SetActive(active);
}

void HubUI::ShowPanel(const std::string& panel) {
    // The guards window is not a HubPanel, so Get yields null and it is skipped. Every HidePanel
    // applies its own after-hide menu settings, so the chosen panel must be shown after the loop
    // for its settings to win.
    for (Node* child : panelsContent->Children()) {
        if (auto* other = child->Get<HubPanel>()) other->HidePanel();
    }
    panelsContent->At<HubPanel>(panel).ShowPanel();
}

void HubUI::ClickButtonPlay() {
    // With the first campaign completed, the selector opens and the 3D scene is left alone. Before
    // that, the player goes straight to the map, so the scene is swapped here.
    if (bd->worlds.at(WorldIndex::FirstCampaign)->isCompleted) {
        playSelectorScreen->ShowScreen();
    } else {
        provider->hubScene->ShowMap(true);
        preStartScreen->ShowScreen();
    }
    SetMenusActive(false);
}

void HubUI::OpenDiscordUrl() {
    Device::Current().host.OpenUrl(communityUrl);
}

void HubUI::ShowQuitTheGamePanel() {
    // Each child's own switch is tested, the guards window included, so any open panel keeps the
    // question from appearing.
    if (std::ranges::none_of(panelsContent->Children(), &Node::IsActiveSelf)) quitGamePanel->SetActive(true);
}

void HubUI::ConfirmQuitTheGame() {
    Device::Current().Quit();
}
