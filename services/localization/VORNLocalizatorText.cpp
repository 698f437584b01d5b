/*
 * Puts the translated text into the node's Label and remembers the language it used, so that
 * FollowLanguage can skip a text that is up to date.
 */
#include "services/localization/VORNLocalizatorText.h"

#include "platform/ui/Label.h"
#include "platform/ui/text/Unicode.h"
#include "services/localization/VORNLocalizator.h"

REGISTER(VORNLocalizatorText)

void VORNLocalizatorText::UpdateText() {
    if (GetFromBD && bDType == BDType::ID && bdID.IsEmpty()) return;
    Label& label = node->Require<Label>();
    const std::string text = Translate(label.text);
    // The suffix is added after the upper-casing and keeps its own case.
    label.SetText((UpperText ? Unicode::ToUpper(text) : text) + addAfterTranslate);
    _lastTranslatedLanguage = VORNLocalizator::CurrentLanguage();
}

void VORNLocalizatorText::FollowLanguage() {
    if (IsRunning() && autoUpdateText && _lastTranslatedLanguage != VORNLocalizator::CurrentLanguage()) UpdateText();
}

std::string VORNLocalizatorText::GetDefaultLanguageText() const {
    return In(VORNLocalizator::DefaultLanguage());
}

std::string VORNLocalizatorText::Translate(const std::string& shown) {
    // Kept from the first call only: later the label shows a translation, which would not serve as
    // an id.
    if (!_key) _key = shown;
    if (GetFromBD) return VORNLocalizator::GetLocalizationText(bDType == BDType::Key ? *_key : bdID);
    const std::string& own = In(VORNLocalizator::CurrentLanguage());
    return own.empty() ? GetDefaultLanguageText() : own;
}
