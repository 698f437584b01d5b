/*
 * Replaces the options of a Dropdown with texts looked up by bdIDs. Enabling starts
 * FollowLanguage, which waits briefly and translates only if the language differs from that of the
 * last translation; GetActualLanguageText translates regardless. With useDelayForTranslate set,
 * the enabling path waits twice.
 */
#include "services/localization/VORNLocalizatorDropdown.h"

#include "platform/ui/widgets/Dropdown.h"
#include "services/localization/Tr.h"
#include "services/localization/VORNLocalizator.h"

REGISTER(VORNLocalizatorDropdown)

namespace {

/// Long enough for the localiser to have started.
constexpr float kDelay = 0.001f;

}  // namespace

void VORNLocalizatorDropdown::GetActualLanguageText() {
    if (useDelayForTranslate) {
        Run(TranslateSoon());
    } else {
        Translate();
    }
}

Routine VORNLocalizatorDropdown::FollowLanguage() {
    co_await Wait(kDelay);
    if (_lastTranslatedLanguage != VORNLocalizator::CurrentLanguage()) GetActualLanguageText();
}

Routine VORNLocalizatorDropdown::TranslateSoon() {
    co_await Wait(kDelay);
    Translate();
}

void VORNLocalizatorDropdown::Translate() {
    Dropdown& dropdown = node->Require<Dropdown>();
    // Must run before the loop, which overwrites the authored options.
    if (!_lastTranslatedLanguage) _keys = dropdown.options;
    // The shorter list sets the limit, so surplus ids are ignored.
    for (size_t i = 0; i < std::min(bdIDs.size(), dropdown.options.size()); ++i) dropdown.options[i] = Tr(bdIDs[i]);
    dropdown.OnFieldsChanged();
    _lastTranslatedLanguage = VORNLocalizator::CurrentLanguage();
}
