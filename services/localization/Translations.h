#pragma once

#include <string>

#include "platform/data/Describe.h"
#include "services/localization/GameLanguage.h"

/// One text written out in each language, for what does not come from the text table.
struct Translations {
    std::string rusText, engText, gerText, freText, spaText, porText, turText, itaText, araText, indText, zhoText,
        korText, jpnText;

    const std::string& In(GameLanguage language) const {
        const std::string* texts[] = {&rusText, &engText, &gerText, &freText, &spaText, &porText, &turText,
                                      &itaText, &araText, &indText, &zhoText, &korText, &jpnText};
        return *texts[static_cast<int>(InfoOf(language).language)];
    }

    DESCRIBE(Translations, FIELDS(rusText, engText, gerText, freText, spaText, porText, turText, itaText, araText,
                                  indText, zhoText, korText, jpnText))
};
