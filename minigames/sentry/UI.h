#pragma once

#include "minigames/GameScreen.h"

namespace MiniGames::Sentry {

/// The sentry's screen, with the share of enemies killed and the skills.
class UI : public GameScreen {
public:
    /// Each child is a SkillButton.
    Handle<Node> skillsPanel;

    void InitializeUI() override;
    void UpdateHeader() override;

    DESCRIBE(UI, BASE(GameScreen), FIELDS(skillsPanel))

private:
    void ShowControls(bool shown) override { skillsPanel->SetActive(shown); }
};

}  // namespace MiniGames::Sentry
