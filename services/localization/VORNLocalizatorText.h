#pragma once

#include <optional>
#include <string>

#include "platform/scene/Component.h"
#include "services/localization/TextId.h"
#include "services/localization/Translations.h"

/// Keeps the Label of its node in the player's language: `VORNLocalizatorText: {bdID: shop.title}`. With no id it
/// leaves the label alone, so a template can carry one for those who want it.
class VORNLocalizatorText : public Component, public Translations {
public:
    /// `Key` takes the label's authored text as the id.
    enum class BDType { ID, Key };

    /// Off: the text is one of its own translations.
    bool GetFromBD = true;
    BDType bDType = BDType::ID;
    TextId bdID;
    bool autoUpdateText = true;
    bool UpperText = false;
    std::string addAfterTranslate;

    void UpdateText();
    void GetActualLanguageText() { UpdateText(); }
    /// Refreshes an automatic text that is not yet in the current language.
    void FollowLanguage();
    std::string GetDefaultLanguageText() const;

    DESCRIBE(VORNLocalizatorText, BASE(Translations),
             FIELDS(GetFromBD, bDType, bdID, autoUpdateText, UpperText, addAfterTranslate),
             METHODS(UpdateText, GetActualLanguageText, GetDefaultLanguageText))

private:
    void OnEnable() override { FollowLanguage(); }

    std::string Translate(const std::string& shown);

    std::optional<TextId> _key;
    std::optional<GameLanguage> _lastTranslatedLanguage;
};
