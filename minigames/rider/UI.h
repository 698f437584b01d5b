#pragma once

#include "minigames/GameScreen.h"

class Slider;

namespace MiniGames::Rider {

class PlayerController;

/// The rider's screen, with the distance covered and turn buttons that are tapped.
class UI : public GameScreen {
public:
    Handle<Slider> distanceSlider;
    Handle<PlayerController> playerController;

    void ButtonTurnLeftDOWN();
    void ButtonTurnRightDOWN();

    DESCRIBE(UI, BASE(GameScreen), FIELDS(distanceSlider, playerController),
             METHODS(ButtonTurnLeftDOWN, ButtonTurnRightDOWN))

private:
    void OnFrame(const Frame& frame) override;
};

}  // namespace MiniGames::Rider
