/*
 * Holds the table of languages and finds its entries by enum value, by stored name or by the
 * device's language tag. InfoOf indexes the table directly, so the rows must keep the order of the
 * enumeration.
 */
#include "services/localization/GameLanguage.h"

#include <algorithm>

#include "platform/data/Codec.h"

using enum GameLanguage;

const std::array<LanguageInfo, 13> kLanguages{{
    {Russian, "ru", "РУССКИЙ"},
    {English, "en", "ENGLISH"},
    {German, "de", "DEUTSCHE"},
    {French, "fr", "FRANÇAIS"},
    {Spanish, "es", "ESPAÑOL"},
    {Portuguese, "pt", "PORTUGUESA"},
    {Turkish, "tr", "TÜRKÇE"},
    {Italian, "it", "ITALIANO"},
    {Arabic, "ar", "العربية"},
    {Indonesian, "id", "INDONESIA"},
    {Chinese, "zh", "中国人"},
    {Korean, "ko", "한국인"},
    {Japanese, "ja", "日本語"},
}};

namespace {

// Looks only at the subtag right after the language: "zh-TW" and "zh-Hant-HK" match, plain "zh"
// does not.
bool IsTraditionalChinese(const std::vector<std::string_view>& subtags) {
    if (subtags[0] != "zh" || subtags.size() < 2) return false;
    constexpr std::string_view kTraditional[] = {"Hant", "TW", "HK", "MO"};
    return std::ranges::count(kTraditional, subtags[1]) > 0;
}

}  // namespace

const LanguageInfo& InfoOf(GameLanguage language) {
    // A negative value becomes a huge index here and so falls back to English too.
    const auto index = static_cast<size_t>(language);
    return index < kLanguages.size() ? kLanguages[index] : InfoOf(English);
}

std::optional<GameLanguage> LanguageNamed(std::string_view name) {
    for (const LanguageInfo& info : kLanguages) {
        if (NameOf(info.language) == name) return info.language;
    }
    return std::nullopt;
}

std::optional<GameLanguage> LanguageForSystem(std::string_view tag) {
    const std::vector<std::string_view> subtags = Split(tag, "-");
    // These two codes have no row in the table, so they are mapped before the search.
    if (subtags[0] == "uk" || subtags[0] == "be") return Russian;
    const auto found = std::ranges::find(kLanguages, subtags[0], &LanguageInfo::code);
    if (found == kLanguages.end() || IsTraditionalChinese(subtags)) return std::nullopt;
    return found->language;
}
