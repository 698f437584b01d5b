/*
 * Writes a text id back to data as a number where its key parses as one, and reports an id that
 * the English table lacks. An empty id passes the check.
 */
#include "services/localization/TextId.h"

#include <fmt/format.h>

#include "services/localization/VORNLocalizatorBD.h"

Data Codec<TextId>::Write(const TextId& id) {
    const std::optional<int> number = ParseNumber<int>(id.key);
    return number ? Data(*number) : Data(id.key);
}

void Codec<TextId>::Check(const TextId& id, Problems& problems) {
    if (id.IsEmpty() || VORNLocalizatorBD::Of(GameLanguage::English).Find(id)) return;
    problems.push_back(fmt::format("there is no text '{}' in data/texts/en.yaml", id.key));
}
