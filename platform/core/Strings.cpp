/*
 * Trims, cuts and rejoins text. Trim and Split return views, so the caller's text must outlive
 * them; ReplaceAll joins the pieces from Split into a new string.
 */
#include "platform/core/Strings.h"

#include <fmt/format.h>

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n";
    const size_t first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> pieces;
    // An empty separator leaves the text whole, as it would match forever. "a,,b" gives three
    // pieces and "" gives one, so the result is never empty.
    for (size_t end = 0; !separator.empty() && (end = text.find(separator)) != std::string_view::npos;) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    pieces.push_back(text);
    return pieces;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    return fmt::to_string(fmt::join(Split(text, from), to));
}
