/*
 * Finds `$name` marks in a text, either to replace them with values or to list their names. Both
 * functions cut the name out with NameAfter, so they agree on where it ends.
 */
#include "services/localization/Placeholder.h"

#include <algorithm>
#include <set>

namespace {

constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";

std::string_view NameAfter(std::string_view text, size_t dollar) {
    text.remove_prefix(dollar + 1);
    // A digit ends the name: "$value2" gives "value". Without a non-letter the rest of the text is
    // the name.
    return text.substr(0, text.find_first_not_of(kLetters));
}

}  // namespace

std::string FillPlaceholders(std::string_view text, std::initializer_list<Placeholder> placeholders) {
    std::string filled;
    for (size_t dollar = text.find('$'); dollar != text.npos; dollar = text.find('$')) {
        const std::string_view name = NameAfter(text, dollar);
        const auto given = std::ranges::find(placeholders, name, &Placeholder::name);
        filled += text.substr(0, dollar);
        filled += given != placeholders.end() ? given->value : text.substr(dollar, name.size() + 1);
        // Moving past the mark keeps an inserted value from being searched for marks itself.
        text.remove_prefix(dollar + name.size() + 1);
    }
    return filled.append(text);
}

// The views point into the given text, which must outlive them.
std::vector<std::string_view> PlaceholderNames(std::string_view text) {
    std::set<std::string_view> names;
    for (size_t dollar = text.find('$'); dollar != text.npos; dollar = text.find('$', dollar + 1)) {
        names.insert(NameAfter(text, dollar));
    }
    return {names.begin(), names.end()};
}
