#pragma once

#include "level/screen/TimeFreeze.h"
#include "platform/scene/Component.h"

class Label;
namespace VORN {
class Switcher;
}

/// The window that stops the game, with two settings and the way home.
class GamePausePanel : public Component {
public:
    Handle<VORN::Switcher> switcherAutoPause;
    Handle<VORN::Switcher> switcherSkillsHelp;
    Handle<Label> gameVersionText;

    void ShowPanel();
    void HidePanel();
    void UpdatePanel();
    void SwitchAutoPause();
    void SwitchShowSkillsHelp();
    void Home();
    /// Hides it without giving the speed back.
    void Dismiss();

    DESCRIBE(GamePausePanel, FIELDS(switcherAutoPause, switcherSkillsHelp, gameVersionText),
             METHODS(ShowPanel, HidePanel, UpdatePanel, SwitchAutoPause, SwitchShowSkillsHelp, Home))

private:
    TimeFreeze _freeze;
};
