#pragma once

#include <string>
#include <string_view>

/// The text without what XML cannot hold: control characters, non-characters and broken UTF-8.
std::string KeepXmlCharacters(std::string_view text);
