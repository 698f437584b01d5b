/*
 * Keeps the current language and looks texts up in the tables of VORNLocalizatorBD. OnStart takes
 * the language from the preferences, after filling them at the first start, and SetGameLanguage
 * changes it later. Both go through Use before they refresh the VORNLocalizatorText components,
 * because those read the current language back from here.
 */
#include "services/localization/VORNLocalizator.h"

#include "platform/device/Device.h"
#include "platform/scene/Scene.h"
#include "platform/ui/text/Unicode.h"
#include "services/localization/VORNLocalizatorBD.h"
#include "services/localization/VORNLocalizatorText.h"

REGISTER(VORNLocalizator)

namespace {

std::optional<GameLanguage> DeviceLanguage() {
    return Device::Exists() ? LanguageForSystem(Device::Current().host.SystemLanguage()) : std::nullopt;
}

// Visits the nodes of the current scene; a text on an inactive node is skipped and catches up
// through its own OnEnable.
void ForEachActiveText(void (VORNLocalizatorText::*refresh)()) {
    Scene::Current().Root().ForEachNode([&](Node& node) {
        if (auto* text = node.IsActive() ? node.Get<VORNLocalizatorText>() : nullptr) (text->*refresh)();
    });
}

}  // namespace

GameLanguage VORNLocalizator::CurrentLanguage() {
    return InstanceIfAny() ? InstanceIfAny()->currLanguage : DeviceLanguage().value_or(Language::English);
}

GameLanguage VORNLocalizator::DefaultLanguage() {
    return InstanceIfAny() ? InstanceIfAny()->defaultLanguage : Language::English;
}

std::string VORNLocalizator::GetLocalizationText(const TextId& id) {
    const std::string* text = VORNLocalizatorBD::Of(CurrentLanguage()).Find(id);
    // An empty translation counts as missing here, but is still returned below when the default
    // table has no entry either. Only an id absent from both tables is logged.
    if (text && !text->empty()) return *text;
    if (const std::string* fallback = VORNLocalizatorBD::Of(DefaultLanguage()).Find(id)) return *fallback;
    if (text) return *text;
    Log::Error("[VORNLocalizator] There is no text '{}'", id.key);
    return id.key;
}

std::string VORNLocalizator::GetLocalizationTextWithAddText(const TextId& id, const std::string& textAfter) {
    return GetLocalizationText(id) + textAfter;
}

std::string VORNLocalizator::GetLocalizationTextWithAddText(const TextId& id, const std::string& textBefore,
                                                            const std::string& textAfter) {
    return textBefore + GetLocalizationText(id) + textAfter;
}

std::string VORNLocalizator::GetCurrentLanguageName() const {
    return std::string(InfoOf(currLanguage).displayName);
}

void VORNLocalizator::SetGameLanguage(Language targetLanguage) {
    Prefs().SetString(prefName, NameOf(targetLanguage));
    Use(targetLanguage);
    // UpdateText, unlike FollowLanguage, also refreshes texts whose autoUpdateText is off.
    ForEachActiveText(&VORNLocalizatorText::UpdateText);
}

void VORNLocalizator::OnCheck(Problems& problems) const {
    VORNLocalizatorBD::CheckAll(problems);
}

void VORNLocalizator::OnStart() {
    if (Prefs().GetString(prefName).empty()) Prefs().SetString(prefName, NameOf(LanguageOfFirstStart()));
    // A stored name that matches no language leaves currLanguage at its authored value.
    Use(LanguageNamed(Prefs().GetString(prefName)).value_or(currLanguage));
    // These were enabled while the scene loaded, before the language was known.
    ForEachActiveText(&VORNLocalizatorText::FollowLanguage);
}

GameLanguage VORNLocalizator::LanguageOfFirstStart() const {
    // These names are the component's own flags, not enumerators. Their order must be that of
    // GameLanguage, whose value is the index: German is 2 and reads the third flag.
    const bool selectable[] = {Russian, English, German,     French,  Spanish, Portuguese, Turkish,
                               Italian, Arabic,  Indonesian, Chinese, Korean,  Japanese};
    const std::optional<Language> language = DeviceLanguage();
    return language && selectable[static_cast<int>(*language)] ? *language : defaultLanguage;
}

void VORNLocalizator::Use(Language language) {
    currLanguage = language;
    // Unicode gets the code as well, so that its language changes together with currLanguage.
    Unicode::SetLanguage(InfoOf(language).code);
}
