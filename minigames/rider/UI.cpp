/*
 * Passes the rider's turn buttons to the hero and moves the distance slider after the base
 * screen's frame.
 */
#include "minigames/rider/UI.h"

#include "minigames/GameEngine.h"
#include "minigames/rider/PlayerController.h"
#include "platform/ui/widgets/Slider.h"

namespace MiniGames::Rider {

REGISTER(UI)

void UI::ButtonTurnLeftDOWN() {
    playerController->ToLeft();
}

void UI::ButtonTurnRightDOWN() {
    playerController->ToRight();
}

void UI::OnFrame(const Frame& frame) {
    GameScreen::OnFrame(frame);
    // The slider gets the raw z and not a percentage, so its range must be in track units.
    distanceSlider->SetValue(playerController->node->LocalPosition().z);
}

}  // namespace MiniGames::Rider
