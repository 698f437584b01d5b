#pragma once

#include <optional>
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

    DESCRIBE(VORNLocalizatorDropdown, FIELDS(useDelayForTranslate, bdIDs), METHODS(GetActualLanguageText))

private:
    void OnEnable() override { Run(FollowLanguage()); }

    Routine FollowLanguage();
    Routine TranslateSoon();
    void Translate();

    std::optional<GameLanguage> _lastTranslatedLanguage;
};
