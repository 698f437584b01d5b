#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Single.h"
#include "services/localization/GameLanguage.h"
#include "services/localization/TextId.h"

/// Chooses, keeps and switches the player's language. Code that only wants a text uses Tr.
///
/// The look-ups are static because they also serve a scene without a localiser, such as one screen loaded alone. That
/// shows the device's language.
class VORNLocalizator : public Component, public Single<VORNLocalizator, WhenMissing::Warning> {
public:
    using Language = GameLanguage;

    Language defaultLanguage = Language::English;
    /// Which languages the device's own may select at the first start.
    bool Russian = true, English = true, German = false, French = false, Spanish = false, Portuguese = false,
         Turkish = false, Italian = false, Arabic = false, Indonesian = false, Chinese = false, Korean = false,
         Japanese = false;
    std::string prefName = "Language";
    Language currLanguage = Language::English;

    static Language CurrentLanguage();
    static Language DefaultLanguage();

    /// In the current language, or in the default one where that has no text.
    static std::string GetLocalizationText(const TextId& id);
    static std::string GetLocalizationTextWithAddText(const TextId& id, const std::string& textAfter);
    static std::string GetLocalizationTextWithAddText(const TextId& id, const std::string& textBefore,
                                                      const std::string& textAfter);

    std::string GetCurrentLanguageName() const;
    /// Stores the choice and refreshes the localised texts on screen.
    void SetGameLanguage(Language targetLanguage);

    void OnCheck(Problems& problems) const override;

    DESCRIBE(VORNLocalizator,
             FIELDS(defaultLanguage, Russian, English, German, French, Spanish, Portuguese, Turkish, Italian, Arabic,
                    Indonesian, Chinese, Korean, Japanese, prefName, currLanguage),
             METHODS(GetCurrentLanguageName, SetGameLanguage))

private:
    void OnStart() override;

    Language LanguageOfFirstStart() const;
    void Use(Language language);
};
