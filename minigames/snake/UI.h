/*
 * Declares the snake's screen around two flags, one for each turn button. The DOWN and UP handlers
 * only set or clear a flag, and OnFrame reads both, so a turn lasts as long as the press.
 */
#pragma once

#include "minigames/GameScreen.h"

class Label;

namespace MiniGames::Snake {

class PlayerController;

/// The snake's screen, with the time left and turn buttons that are held.
class UI : public GameScreen {
public:
    Handle<Label> timerText;
    Handle<PlayerController> playerController;

    void InitializeUI() override;
    void UpdateHeader() override;

    void ButtonTurnLeftDOWN() { _leftPress = true; }
    void ButtonTurnLeftUP() { _leftPress = false; }
    void ButtonTurnRightDOWN() { _rightPress = true; }
    void ButtonTurnRightUP() { _rightPress = false; }

    DESCRIBE(UI, BASE(GameScreen), FIELDS(timerText, playerController), STATE(_leftPress, _rightPress),
             METHODS(ButtonTurnLeftDOWN, ButtonTurnLeftUP, ButtonTurnRightDOWN, ButtonTurnRightUP))

private:
    // Clears both presses as well, whether the controls are shown or hidden.
    void ShowControls(bool shown) override;
    // Gives a count out of the goal, such as "3 / 15".
    std::string ProgressText(float progress) const override;
    void OnFrame(const Frame& frame) override;

    void ShowTimeLeft();

    bool _leftPress = false;
    bool _rightPress = false;
};

}  // namespace MiniGames::Snake
