#pragma once

#include <string>
#include <string_view>
#include <vector>

/// What text needs to know about writing systems. Strings are UTF-8 unless their type says otherwise.
namespace Unicode {

/// The language that case, order, line breaks and letter forms follow, as a tag such as "tr". English at first.
void SetLanguage(std::string_view tag);
const std::string& Language();

/// Malformed bytes become U+FFFD.
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view text);

std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
/// Negative, zero or positive as `a` comes before, with or after `b` in a dictionary.
int Compare(std::string_view a, std::string_view b);

/// The positions before which a new line may start, in rising order; the last is the text's length.
std::vector<int> LineBreaks(std::u32string_view text);
/// Decided by the first letter that has a direction.
bool IsRightToLeft(std::u32string_view text);
/// Combining marks and joiners, which belong to the letter before them.
bool IsMark(char32_t character);
/// Control and formatting characters, which take no room.
bool IsInvisible(char32_t character);

}  // namespace Unicode
