#pragma once

#include <array>
#include <optional>
#include <string_view>

/// The languages of the game. The preferences store one by its name.
enum class GameLanguage {
    Russian,
    English,
    German,
    French,
    Spanish,
    Portuguese,
    Turkish,
    Italian,
    Arabic,
    Indonesian,
    Chinese,
    Korean,
    Japanese
};

struct LanguageInfo {
    GameLanguage language;
    /// Also the name of its file in data/texts.
    std::string_view code;
    std::string_view displayName;
};

/// In the order of the enumeration.
extern const std::array<LanguageInfo, 13> kLanguages;

/// A value that names no language counts as English.
const LanguageInfo& InfoOf(GameLanguage language);
/// "German"; the case must match.
std::optional<GameLanguage> LanguageNamed(std::string_view name);
/// The language for the owner of a device set to "de" or "pt-BR".
std::optional<GameLanguage> LanguageForSystem(std::string_view tag);
