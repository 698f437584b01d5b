/*
 * Shows the time left and the guards gathered, and passes the held turn buttons on to the hero
 * every frame. The timer is read through the hero's link to his engine.
 */
#include "minigames/snake/UI.h"

#include "minigames/snake/PlayerController.h"
#include "minigames/snake/SnakeGameEngine.h"
#include "platform/ui/Label.h"
#include "state/numbers/Numbers.h"

namespace MiniGames::Snake {

REGISTER(UI)

void UI::InitializeUI() {
    // OnFrame refreshes the time only during play, so the starting time has to be shown here.
    ShowTimeLeft();
    GameScreen::InitializeUI();
}

void UI::UpdateHeader() {
    GameScreen::UpdateHeader();
    header->At<Label>("Escort/_value").SetText(ProgressText(engine->Progress(false)));
}

void UI::ShowControls(bool shown) {
    GameScreen::ShowControls(shown);
    // A button hidden while held may not report its release, and its flag would keep the hero
    // turning.
    _leftPress = false;
    _rightPress = false;
}

std::string UI::ProgressText(float progress) const {
    return fmt::format("{} / {}", Truncate(progress), SnakeGameEngine::kGuardsToWin);
}

void UI::OnFrame(const Frame& frame) {
    GameScreen::OnFrame(frame);
    if (engine->isPlayed) ShowTimeLeft();
    playerController->Steer(_leftPress, _rightPress, frame.delta);
}

void UI::ShowTimeLeft() {
    const int seconds = Truncate(playerController->engine->timer);
    // 125.9 seconds are cut to 125 and show as 2:05.
    timerText->SetText(fmt::format("{}:{:02}", seconds / 60, seconds % 60));
}

}  // namespace MiniGames::Snake
