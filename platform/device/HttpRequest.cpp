/*
 * Finds a header by comparing names letter by letter regardless of case; where a name is repeated,
 * the first wins.
 */
#include "platform/device/HttpRequest.h"

#include <algorithm>
#include <cctype>

std::optional<std::string> HttpRequest::Header(std::string_view name) const {
    const auto sameLetter = [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); };
    for (const auto& [key, value] : headers) {
        if (std::ranges::equal(key, name, sameLetter)) return value;
    }
    return std::nullopt;
}
