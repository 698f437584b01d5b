#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

/// What replaces `$name` in a text. A name is a run of ASCII letters.
struct Placeholder {
    std::string_view name;
    std::string value;

    Placeholder(std::string_view name, std::string value) : name(name), value(std::move(value)) {}
    Placeholder(std::string_view name, int value) : name(name), value(std::to_string(value)) {}
};

/// Replaces every `$name` of a text; a name that is not given stays as it is.
std::string FillPlaceholders(std::string_view text, std::initializer_list<Placeholder> placeholders);

/// The names that a text uses, sorted, each once.
std::vector<std::string_view> PlaceholderNames(std::string_view text);
