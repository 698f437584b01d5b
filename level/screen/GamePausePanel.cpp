/*
 * Stops time while the pause window is up and passes its switches on to the settings. HidePanel
 * resumes at the speed that ShowPanel found, whereas Home drops that speed.
 */
#include "level/screen/GamePausePanel.h"

#include "level/GameLevel.h"
#include "platform/device/Device.h"
#include "platform/ui/Label.h"
#include "services/localization/Tr.h"
#include "services/widgets/Switcher.h"
#include "state/shared/Settings.h"

REGISTER(GamePausePanel)

namespace {

constexpr int kVersionText = 125;

}  // namespace

void GamePausePanel::ShowPanel() {
    _freeze.Begin();
    UpdatePanel();
    node->SetActive(true);
}

void GamePausePanel::HidePanel() {
    _freeze.End();
    node->SetActive(false);
}

void GamePausePanel::Dismiss() {
    _freeze.Forget();
    node->SetActive(false);
}

void GamePausePanel::UpdatePanel() {
    switcherAutoPause->Show(Settings::IsOn(Setting::AutoPause));
    switcherSkillsHelp->Show(Settings::IsOn(Setting::SkillsHelp));
    gameVersionText->SetText(fmt::format("{}: {}", Tr(kVersionText), Device::Version()));
}

// Stores what the switcher holds at this moment, so the switcher must have flipped before the
// call.
void GamePausePanel::SwitchAutoPause() {
    Settings::Set(Setting::AutoPause, switcherAutoPause->isOn);
}

void GamePausePanel::SwitchShowSkillsHelp() {
    Settings::Set(Setting::SkillsHelp, switcherSkillsHelp->isOn);
}

void GamePausePanel::Home() {
    Dismiss();
    // Dismiss leaves the scale at the 0 that ShowPanel set, so normal speed is set by hand before
    // the level ends.
    Time::SetScale(1);
    GameLevel::Instance()->EndLevel(false, true);
}
