#pragma once

#include "hub/HubPanel.h"
#include "state/shared/Settings.h"

class Label;
namespace VORN {
class Switcher;
}

/// The settings. Each control stores its value and applies it at once.
class HubSettingsPanel : public HubPanel {
public:
    Handle<Label> languageText;
    /// A child for each render scale, named by it in tenths. The first child of each is its mark.
    Handle<Node> renderContainer;
    Handle<VORN::Switcher> switcherGraphics, switcherSounds, switcherMusic, switcherVoices, switcherNotifications,
        switcherAttackZone, switcherAutoPause, switcherSkillsHelp;
    Handle<Label> gameVersionText;

    void ShowPanel() override;
    void HidePanel() override;
    void ButtonEscape() override { HidePanel(); }
    void UpdatePanel();

    /// By its English name. A language that the panel does not offer changes nothing.
    void ChangeLanguage(const std::string& targetLanguage);
    void SetRenderIndex(int index);
    void SwitchQuality() { Store(Setting::Quality); }
    void SwitchSounds() { Store(Setting::Sounds); }
    void SwitchMusic() { Store(Setting::Music); }
    void SwitchVoices() { Store(Setting::Voices); }
    void SwitchNotifications() { Store(Setting::Notifications); }
    void SwitchAttackZone() { Store(Setting::AttackZone); }
    void SwitchAutoPause() { Store(Setting::AutoPause); }
    void SwitchShowSkillsHelp() { Store(Setting::SkillsHelp); }

    DESCRIBE(HubSettingsPanel, BASE(HubPanel), FIELDS(languageText, renderContainer, gameVersionText),
             FIELDS(switcherGraphics, switcherSounds, switcherMusic, switcherVoices, switcherNotifications),
             FIELDS(switcherAttackZone, switcherAutoPause, switcherSkillsHelp),
             METHODS(UpdatePanel, ChangeLanguage, SetRenderIndex, SwitchQuality, SwitchSounds, SwitchMusic),
             METHODS(SwitchVoices, SwitchNotifications, SwitchAttackZone, SwitchAutoPause, SwitchShowSkillsHelp))

private:
    VORN::Switcher& SwitcherOf(Setting setting) const;
    void Store(Setting setting);
    void MarkRenderScale();
};
