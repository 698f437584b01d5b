/*
 * Loads one text table for each language on demand and compares the translations with the English
 * table. Each table keeps the parsed file, which gives the checks their entries and positions,
 * beside a map from id to text that serves Find.
 */
#include "services/localization/VORNLocalizatorBD.h"

#include <fmt/format.h>

#include "platform/data/Assets.h"
#include "services/localization/Placeholder.h"

const VORNLocalizatorBD& VORNLocalizatorBD::Of(GameLanguage language) {
    const std::string name = "texts/" + std::string(InfoOf(language).code);
    // The loader runs when the cache has no table under this name. A missing file still gives a
    // table, just an empty one.
    return *Assets::Cached<VORNLocalizatorBD>(name, [&] {
        auto table = std::make_shared<VORNLocalizatorBD>();
        if (Assets::Exists(name)) table->_file = Assets::Load(name);
        // An id without a value is stored as an empty text, so Find returns a pointer to "" and
        // not null. For a repeated id emplace keeps the first text.
        for (const auto& [id, text] : table->_file.Entries()) table->_texts.emplace(id.Text(), text ? text.Text() : "");
        return table;
    });
}

void VORNLocalizatorBD::CheckAll(Problems& problems) {
    const VORNLocalizatorBD& english = Of(GameLanguage::English);
    for (const LanguageInfo& info : kLanguages) {
        const VORNLocalizatorBD& table = Of(info.language);
        if (!table._file) {
            problems.push_back(fmt::format("data/texts/{}.yaml is missing or empty", info.code));
        } else if (&table != &english) {
            table.CheckTranslationOf(english, problems);
        }
    }
}

const std::string* VORNLocalizatorBD::Find(const TextId& id) const {
    const auto found = _texts.find(id.key);
    return found == _texts.end() ? nullptr : &found->second;
}

// Works in both directions: first the English ids that this table lacks or leaves empty, then this
// table's ids that English lacks or whose placeholders differ.
void VORNLocalizatorBD::CheckTranslationOf(const VORNLocalizatorBD& original, Problems& problems) const {
    for (const auto& [id, text] : original._file.Entries()) {
        const std::string* translated = Find(id.Text());
        if (translated && !translated->empty()) continue;
        // There may be no entry to point at, so the problem is located at the file as a whole.
        problems.push_back(_file.Locate(fmt::format("'{}' is not translated", id.Text())));
    }
    for (const auto& [id, text] : _file.Entries()) {
        const std::string* english = original.Find(id.Text());
        // Find cannot return null here, since Of put each id of _file into _texts.
        const std::string& translated = *Find(id.Text());
        if (!english) {
            problems.push_back(id.Locate(fmt::format("'{}' has no English text", id.Text())));
        } else if (!translated.empty() && PlaceholderNames(translated) != PlaceholderNames(*english)) {
            problems.push_back(
                id.Locate(fmt::format("'{}' must have the placeholders of the English text", id.Text())));
        }
    }
}
