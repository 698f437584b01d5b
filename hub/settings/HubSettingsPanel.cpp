/*
 * Keeps the controls and the stored settings in step, in both directions. Showing the panel reads
 * the language name, the switches, the render scale and the version into the controls. A press
 * goes the other way: a switch's state is written to Settings, while a language or a scale is set
 * and then drawn again from what is now held.
 */
#include "hub/settings/HubSettingsPanel.h"

#include <algorithm>

#include "platform/device/Device.h"
#include "platform/ui/Label.h"
#include "services/localization/Tr.h"
#include "services/localization/VORNLocalizator.h"
#include "services/widgets/Switcher.h"

REGISTER(HubSettingsPanel)

namespace {

constexpr int kVersionText = 125;

bool IsOffered(GameLanguage language) {
    using enum GameLanguage;
    constexpr std::array kOffered{Russian, English, German, French, Spanish, Korean, Japanese};
    return std::ranges::count(kOffered, language) > 0;
}

}  // namespace

void HubSettingsPanel::ShowPanel() {
    HubPanel::ShowPanel();
    UpdatePanel();
    node->SetActive(true);
}

void HubSettingsPanel::HidePanel() {
    HubPanel::HidePanel();
    node->SetActive(false);
}

void HubSettingsPanel::UpdatePanel() {
    using enum Setting;
    languageText->SetText(VORNLocalizator::Instance()->GetCurrentLanguageName());
    for (const Setting setting : {Quality, Sounds, Music, Voices, Notifications, AttackZone, AutoPause, SkillsHelp}) {
        SwitcherOf(setting).Show(Settings::IsOn(setting));
    }
    MarkRenderScale();
    gameVersionText->SetText(Tr(kVersionText) + ": " + Device::Version());
}

// An unknown name gives an empty optional and is dropped like an unoffered one; the redraw runs
// either way.
void HubSettingsPanel::ChangeLanguage(const std::string& targetLanguage) {
    const std::optional<GameLanguage> language = LanguageNamed(targetLanguage);
    if (language && IsOffered(*language)) VORNLocalizator::Instance()->SetGameLanguage(*language);
    UpdatePanel();
}

void HubSettingsPanel::SetRenderIndex(int index) {
    Settings::SetRenderScale(index);
    MarkRenderScale();
}

// Notifications breaks out to the last return. With no default label, a compiler can warn when a
// new Setting has no case.
VORN::Switcher& HubSettingsPanel::SwitcherOf(Setting setting) const {
    switch (setting) {
        case Setting::Sounds: return *switcherSounds;
        case Setting::Music: return *switcherMusic;
        case Setting::Voices: return *switcherVoices;
        case Setting::AttackZone: return *switcherAttackZone;
        case Setting::AutoPause: return *switcherAutoPause;
        case Setting::SkillsHelp: return *switcherSkillsHelp;
        case Setting::Quality: return *switcherGraphics;
        case Setting::Notifications: break;
    }
    return *switcherNotifications;
}

// Reads the switcher's state, so the switcher must have flipped before this runs.
void HubSettingsPanel::Store(Setting setting) {
    Settings::Set(setting, SwitcherOf(setting).isOn);
}

// Compares names as text: a stored scale of 7 marks the child named "7" and clears the mark on the
// others.
void HubSettingsPanel::MarkRenderScale() {
    const std::string chosen = std::to_string(Settings::RenderScale());
    for (Node* choice : renderContainer->Children()) choice->Child(0).SetActive(choice->name == chosen);
}
