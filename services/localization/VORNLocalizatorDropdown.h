#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "services/localization/GameLanguage.h"
#include "services/localization/TextId.h"

/// Translates the options of its node's Dropdown when it is enabled or asked to.
class VORNLocalizatorDropdown : public Component {
public:
    bool useDelayForTranslate = false;
    /// One for each option; an option without one keeps its text.
    std::vector<TextId> bdIDs;

    void GetActualLanguageText();

    DESCRIBE(VORNLocalizatorDropdown, FIELDS(useDelayForTranslate, bdIDs), STATE(_keys), METHODS(GetActualLanguageText))

private:
    void OnEnable() override { Run(FollowLanguage()); }

    Routine FollowLanguage();
    Routine TranslateSoon();
    void Translate();

    /// The options as they were authored.
    std::vector<std::string> _keys;
    std::optional<GameLanguage> _lastTranslatedLanguage;
};
