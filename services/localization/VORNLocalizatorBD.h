#pragma once

#include <string>
#include <unordered_map>

#include "services/localization/GameLanguage.h"
#include "services/localization/TextId.h"

/// The text table of one language: its file in data/texts, read when it is first asked for.
class VORNLocalizatorBD {
public:
    /// Empty for a language that has no file.
    static const VORNLocalizatorBD& Of(GameLanguage language);

    /// Every language must have a file like the English one: the same ids, each once, with the same placeholders.
    static void CheckAll(Problems& problems);

    /// Nothing when the file has no such id.
    const std::string* Find(const TextId& id) const;

private:
    void CheckTranslationOf(const VORNLocalizatorBD& original, Problems& problems) const;

    Data _file;
    std::unordered_map<std::string, std::string> _texts;
};
