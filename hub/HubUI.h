#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Single.h"

class BD;
class HubAchievementsPanel;
class HubAdviceAfterLevelLose;
class HubBuffsPanel;
class HubCamera;
class HubCardsPanel;
class HubCustomizePanel;
class HubDailyPanel;
class HubEquipPanel;
class HubGuardsWindow;
class HubHeroPanel;
class HubLevelCompleteNotification;
class HubMinePanel;
class HubProgressPanel;
class HubResearchPanel;
class HubSettingsPanel;
class HubShopPanel;
class HubTutorial;
class HubUpgradesPanel;
class Label;
class LoadingPanel;
class PlaySelector;
class PreStartScreen;
class Provider;

/// The root of the hub's screen: its menus and counters, the way to every panel, and the work of arriving in the hub.
class HubUI : public Component, public Single<HubUI> {
public:
    static constexpr const char* kEndGameDialogueKey = "END_GAME_DIALOGUE_PANEL";

    Handle<Node> mainMenu;
    Handle<Node> miniMenu;
    Handle<Node> statsPanel;
    Handle<Label> goldText;
    Handle<Label> gemText;
    Handle<Label> leadershipText;

    /// Its first child is the guards window; each of the others is a HubPanel.
    Handle<Node> panelsContent;
    Handle<HubGuardsWindow> guardsPanel;
    Handle<HubUpgradesPanel> upgradesPanel;
    Handle<HubEquipPanel> equipPanel;
    Handle<HubResearchPanel> researchPanel;
    Handle<HubCardsPanel> cardsPanel;
    Handle<HubShopPanel> shopPanel;
    Handle<HubDailyPanel> dailyPanel;
    Handle<HubMinePanel> minesPanel;
    Handle<HubBuffsPanel> buffsPanel;
    Handle<HubAchievementsPanel> achievementsPanel;
    Handle<HubSettingsPanel> settingsPanel;
    Handle<HubHeroPanel> heroPanel;
    Handle<HubCustomizePanel> customizePanel;
    Handle<HubProgressPanel> progressPanel;

    Handle<HubTutorial> hubTutorial;
    Handle<Node> endGameDialoguePanel;
    Handle<PlaySelector> playSelectorScreen;
    Handle<PreStartScreen> preStartScreen;
    Handle<HubLevelCompleteNotification> levelCompleteNotification;
    Handle<Node> rateMePanel;
    Handle<HubAdviceAfterLevelLose> adviceAfterLevelLose;
    Handle<Node> quitGamePanel;
    Handle<LoadingPanel> loadingPanel;
    Handle<HubCamera> hubCamera;
    std::string communityUrl;

    // What a level's end leaves for the next arrival.
    bool showTutorialAfterTutorLevel = false;
    bool showEndGameDialoguePanel = false;
    bool showLevelCompleteNotification = false;

    /// Every arrival in the hub.
    void Initialize();
    void UpdateStatsPanel();
    /// The dots on the menu buttons, and the buttons that progress unlocks.
    void UpdateHubIndicators();
    /// Switches both menus and the counters.
    void SetMenusActive(bool active);

    /// Closes every panel and opens the one of that name.
    void ShowPanel(const std::string& panel);
    void ClickButtonPlay();
    void OpenDiscordUrl();
    void ShowQuitTheGamePanel();
    void ConfirmQuitTheGame();

    DESCRIBE(HubUI, FIELDS(mainMenu, miniMenu, statsPanel, goldText, gemText, leadershipText, panelsContent),
             FIELDS(guardsPanel, upgradesPanel, equipPanel, researchPanel, cardsPanel, shopPanel, dailyPanel),
             FIELDS(minesPanel, buffsPanel, achievementsPanel, settingsPanel, heroPanel, customizePanel, progressPanel),
             FIELDS(hubTutorial, playSelectorScreen, preStartScreen, levelCompleteNotification, adviceAfterLevelLose),
             FIELDS(endGameDialoguePanel, rateMePanel, quitGamePanel, loadingPanel, hubCamera, communityUrl),
             STATE(showTutorialAfterTutorLevel, showEndGameDialoguePanel, showLevelCompleteNotification),
             METHODS(Initialize, UpdateStatsPanel, UpdateHubIndicators, ShowPanel, ClickButtonPlay, OpenDiscordUrl),
             METHODS(ShowQuitTheGamePanel, ConfirmQuitTheGame))

private:
    void OnWake() override;
    void OnStart() override { Initialize(); }

    void UpdateDots();
    void UnlockButtons();
    void ShowNotices();
    void ShowEndGameDialogue();

    Handle<Provider> provider;
    Handle<BD> bd;
};
