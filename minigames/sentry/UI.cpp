/*
 * Sets every skill button back to Ready before the base screen is set up, and adds the share of
 * enemies killed to the header.
 */
#include "minigames/sentry/UI.h"

#include "minigames/GameEngine.h"
#include "minigames/sentry/SkillButton.h"
#include "platform/ui/Label.h"

namespace MiniGames::Sentry {

REGISTER(UI)

void UI::InitializeUI() {
    for (const Node* button : skillsPanel->Children()) button->Require<SkillButton>().ResetSkill();
    GameScreen::InitializeUI();
}

void UI::UpdateHeader() {
    GameScreen::UpdateHeader();
    header->At<Label>("Defense/_value").SetText(ProgressText(engine->Progress(false)));
}

}  // namespace MiniGames::Sentry
