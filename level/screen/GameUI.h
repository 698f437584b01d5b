#pragma once

#include "level/screen/Dock.h"
#include "platform/scene/Single.h"
#include "platform/scene/Template.h"
#include "services/localization/TextId.h"

class ActionPanel;
class Chest;
class ChestPanel;
class EscortPanel;
class FpsCounter;
class GamePausePanel;
class GameplayContentPanel;
class HeroPanel;
class IncomePanel;
class Label;
class LoadingPanel;
class Player;
class Slider;
class Tutorial;

/// The screen over a running level: counters, gauges, hints, the menu with its content panels, and the windows.
class GameUI : public Component, public Single<GameUI> {
public:
    static constexpr Color kCoinToast{0, 1, 1, 1};
    static constexpr Color kGoldToast{1, 0.922f, 0.016f, 1};
    static constexpr Color kGemToast{1, 0, 1, 1};

    Handle<Node> buttonPlayPauseAdventure;
    Handle<Node> buttonChangeGameSpeed;
    Handle<Node> buttonBuffs;
    /// Has a button for each content panel, of the same name.
    Handle<Node> menu;
    Handle<Node> gameplayContentPanel;
    Handle<ActionPanel> actionPanel;
    Handle<HeroPanel> heroPanel;
    Handle<EscortPanel> escortPanel;
    Handle<IncomePanel> incomePanel;

    Handle<Node> infoBar;
    Handle<Node> lowHpVignette;
    /// Where those two go while a content panel is open, and while none is.
    Dock infoBarOpen, infoBarClosed, vignetteOpen, vignetteClosed;
    Handle<Slider> hpSlider;
    Handle<Slider> mpSlider;
    Handle<Slider> waveSlider;
    Handle<Label> coinText;
    Handle<Label> goldText;
    Handle<Label> gemText;

    Handle<Node> newWaveInformer;
    Handle<Node> notificationContainer;
    Template<> notificationFab;
    /// Each hint is named by its skill's ident; their order changes.
    Handle<Node> skillsHelperContainer;

    Handle<ChestPanel> chestPanel;
    Handle<GamePausePanel> pausePanel;
    Handle<Node> resurrectPanel;
    Handle<Node> victoryPanel;
    Handle<Node> losePanel;

    Handle<Player> player;
    Handle<Tutorial> tutorial;
    Handle<FpsCounter> fpsCounter;
    Handle<LoadingPanel> loadingPanel;

    void UpdateCurrency();
    /// Recolours the coin prices of whatever panel is open.
    void UpdatePrices();
    void UpdateStatus();
    void PlayMinusHpAnimation(int damage);
    void ShowNotification(const std::string& text, Color color);
    /// A toast such as "Coins: +15".
    void ShowGain(const TextId& what, int amount, Color color);

    void ShowSkillHelpButton(const std::string& buttonName);
    void HideSkillHelpButton(const std::string& buttonName);
    /// Hides the hints of the skills that the hero cannot pay for.
    void CheckSkillsInSkillsHelper();

    /// Opens that content panel, or closes it if it is the open one.
    void SwitchCategory(const std::string& targetCategory);
    void HideContentPanel();
    void ShowBuffsPanel();
    void HideBuffsPanel();
    /// For the level's end: cancels a drag and closes every panel, window and lesson. The time scale is left alone.
    void CloseWindows();

    void ShowChestPanel(Chest& fromChest);
    void GetChestReward(int index);
    void GetChestBothReward();
    void SendChestBothReward();
    void GiveChestRewardToGuards();

    void ShowResurrectPanel();
    void HideResurrectPanel();
    void ResurrectPanelClickResurrect();
    void ResurrectPanelClickCancel();
    /// Works only while the offer is on the screen.
    void SendPlayerResurrectEffect();

    void EndPanelGetGoldBonus(bool isWin);
    void EndPanelGoToHome();

    DESCRIBE(GameUI, FIELDS(buttonPlayPauseAdventure, buttonChangeGameSpeed, buttonBuffs, menu, gameplayContentPanel),
             FIELDS(actionPanel, heroPanel, escortPanel, incomePanel, infoBar, lowHpVignette),
             FIELDS(infoBarOpen, infoBarClosed, vignetteOpen, vignetteClosed, hpSlider, mpSlider, waveSlider),
             FIELDS(coinText, goldText, gemText, newWaveInformer, notificationContainer, notificationFab),
             FIELDS(skillsHelperContainer, chestPanel, pausePanel, resurrectPanel, victoryPanel, losePanel),
             FIELDS(player, tutorial, fpsCounter, loadingPanel),
             METHODS(ShowNotification, ShowSkillHelpButton, SwitchCategory, HideContentPanel, ShowBuffsPanel,
                     HideBuffsPanel),
             METHODS(GetChestReward, GetChestBothReward, SendChestBothReward, GiveChestRewardToGuards),
             METHODS(ShowResurrectPanel, ResurrectPanelClickResurrect, ResurrectPanelClickCancel,
                     SendPlayerResurrectEffect, EndPanelGetGoldBonus, EndPanelGoToHome))

private:
    void OnStart() override;
    void OnDisable() override { _goingHome = false; }

    std::array<GameplayContentPanel*, 4> ContentPanels() const;
    void HideEveryPanel();
    void MarkMenuButton(const std::string& category, bool chosen);
    Routine GoHomeAfter(float seconds);

    bool _goingHome = false;
};
