/*
 * Gives access to the variants of one text by language, by index and as JSON. A single table,
 * kVariants, drives the index and JSON functions, so they share its names and order.
 */
#include "services/localization/VORNLocalizatorTextList.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "services/localization/VORNLocalizator.h"

namespace {

using Json = nlohmann::ordered_json;
using List = VORNLocalizatorTextList;

struct Variant {
    const char* name;
    std::string List::*text;
};

// The position is the public index and the name is the JSON key. From index 11 on it departs from
// GameLanguage: Korean is 12 here but 11 in the enumeration.
constexpr Variant kVariants[] = {
    {"rusText", &List::rusText}, {"engText", &List::engText}, {"gerText", &List::gerText},
    {"freText", &List::freText}, {"spaText", &List::spaText}, {"porText", &List::porText},
    {"turText", &List::turText}, {"itaText", &List::itaText}, {"araText", &List::araText},
    {"indText", &List::indText}, {"zhoText", &List::zhoText}, {"zhoTradText", &List::zhoTradText},
    {"korText", &List::korText}, {"jpnText", &List::jpnText},
};

bool IsVariant(int index) {
    return index >= 0 && index < std::ssize(kVariants);
}

}  // namespace

std::string List::GetLocalizationText() const {
    const GameLanguage language = VORNLocalizator::CurrentLanguage();
    // Russian is returned even when empty; other languages fall back to English and then to
    // Russian.
    if (language == GameLanguage::Russian || !In(language).empty()) return In(language);
    return engText.empty() ? rusText : engText;
}

std::string List::GetTextFromIndex(int index) const {
    return IsVariant(index) ? this->*kVariants[index].text : "";
}

void List::SetTextViaIndex(int index, std::string txt) {
    if (IsVariant(index)) this->*kVariants[index].text = std::move(txt);
}

std::string List::SaveListToJson() const {
    Json object;
    for (const Variant& variant : kVariants) object[variant.name] = this->*variant.text;
    // With the replace handler, invalid UTF-8 becomes a replacement character instead of making
    // dump throw.
    return object.dump(-1, ' ', false, Json::error_handler_t::replace);
}

bool List::LoadListFromJson(const std::string& json) {
    const Json object = Json::parse(json, nullptr, false);
    // A parse error gives a discarded value, which is no object. Checking all values before the
    // first assignment leaves the list untouched on failure.
    if (!object.is_object() || !std::ranges::all_of(object, &Json::is_string)) return false;
    // A key that is absent clears its variant.
    for (const Variant& variant : kVariants) this->*variant.text = object.value(variant.name, "");
    return true;
}
