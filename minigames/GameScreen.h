#pragma once

#include "platform/scene/Component.h"
#include "state/boot/LoadingPanel.h"

namespace MiniGames {

class GameEngine;

/// A mini-game's screen: the start and the help, the countdown, the header, and the end panel that pays the run and
/// leads home or into the next attempt.
class GameScreen : public Component {
public:
    static constexpr float kCountdownSeconds = 3;

    /// Its animation hides it again and starts the game.
    Handle<Node> counter;
    Handle<Node> header;
    Handle<Node> endPanel;
    Handle<Node> helpPanel;
    Handle<GameEngine> engine;
    Handle<LoadingPanel> loadingPanel;

    virtual void InitializeUI();
    virtual void UpdateHeader();
    void ButtonStartGame();

    void ShowEndPanel(bool isWin);
    void ShowBonusAttemptButton(float gameProgress);
    void ButtonGetBonusAttempt();
    void SendPlayerBonusAttempt();
    void ButtonGoToMainMenu();
    void ButtonRepeatGame();

    DESCRIBE(GameScreen, FIELDS(counter, header, endPanel, helpPanel, engine, loadingPanel),
             STATE(_counterProcess, _counterValue, _leaving), METHODS(ButtonStartGame, ShowBonusAttemptButton),
             METHODS(ButtonGetBonusAttempt, SendPlayerBonusAttempt, ButtonGoToMainMenu, ButtonRepeatGame))

protected:
    /// What the game is played with: the two turn buttons, unless it has something else.
    virtual void ShowControls(bool shown);
    /// Whole percent, unless the game counts something else.
    virtual std::string ProgressText(float progress) const;

    void OnFrame(const Frame& frame) override;

private:
    void ShowStartButtons(bool shown);
    void ShowCounterDigit(int digit);
    void ShowTreasure(Node& panel);
    void PayTiers(int reached);
    void ShowOutcome(bool isWin, float progress);
    void UpdateRepeatButton();
    Node& Window() const { return endPanel->At("Window"); }
    Node& BonusButton() const { return Window().At("ButtonBonusAttempt"); }

    Routine StartLoadingHub(float time);
    Routine StartLoadingRepeat(float time);

    bool _counterProcess = false;
    float _counterValue = kCountdownSeconds;
    /// From the first press of exit or repeat on, the end panel takes no other.
    bool _leaving = false;
};

}  // namespace MiniGames
