/*
 * Filters text one UTF-8 character at a time. What fails a check loses a single byte, so reading
 * picks up again at the next good character.
 */
#include "state/save/XmlText.h"

#include <array>
#include <bit>

namespace {

bool IsXmlCharacter(char32_t code) {
    return code == '\t' || code == '\n' || code == '\r' || (code >= 0x20 && code <= 0xD7FF) ||
           (code >= 0xE000 && code <= 0xFFFD) || (code >= 0x10000 && code <= 0x10FFFF);
}

/// How many bytes the first character takes, or 0 when XML cannot hold it.
size_t FirstCharacterLength(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text.front());
    // The leading one bits give the length: 0xE2 is 11100010, so three bytes. None means ASCII.
    const size_t length = std::countl_one(lead);
    if (length == 0) return IsXmlCharacter(lead) ? 1 : 0;

    // Indexed by length. A smaller code is an overlong form: 0xC0 0x80 decodes to 0, below the
    // 0x80 that two bytes need.
    constexpr std::array<char32_t, 5> kLeastOfLength = {0, 0, 0x80, 0x800, 0x10000};
    if (length == 1 || length >= kLeastOfLength.size() || length > text.size()) return 0;
    char32_t code = lead & (0x7F >> length);
    for (const unsigned char byte : text.substr(1, length - 1)) {
        if (std::countl_one(byte) != 1) return 0;
        code = code << 6 | (byte & 0x3F);
    }
    return code >= kLeastOfLength[length] && IsXmlCharacter(code) ? length : 0;
}

}  // namespace

std::string KeepXmlCharacters(std::string_view text) {
    std::string kept;
    while (!text.empty()) {
        const size_t length = FirstCharacterLength(text);
        kept += text.substr(0, length);
        text.remove_prefix(length == 0 ? 1 : length);
    }
    return kept;
}
