#pragma once

#include <string>

#include "services/localization/Translations.h"

/// One text in fourteen variants: the game's languages, and traditional Chinese at index 11.
struct VORNLocalizatorTextList : Translations {
    std::string zhoTradText;

    /// Arabic comes back as it is written; a Label joins the letters when it lays them out.
    std::string GetLocalizationText() const;
    std::string GetTextFromIndex(int index) const;
    void SetTextViaIndex(int index, std::string txt);

    std::string SaveListToJson() const;
    /// False, with nothing changed, when the text is not a JSON object of strings.
    bool LoadListFromJson(const std::string& json);

    DESCRIBE(VORNLocalizatorTextList, BASE(Translations), FIELDS(zhoTradText))
};
