#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "services/localization/TextId.h"

/// What replaces `$name` in a text.
struct Placeholder {
    std::string_view name;
    std::string value;

    Placeholder(std::string_view name, std::string value) : name(name), value(std::move(value)) {}
    Placeholder(std::string_view name, int value) : name(name), value(std::to_string(value)) {}
};

/// The text in the player's language: `Tr(39)`, `Tr("shop.title")`, `Tr(358, {{"value", gain}})`.
std::string Tr(const TextId& id, std::initializer_list<Placeholder> placeholders = {});

/// `Tr` in upper case.
std::string TrUpper(const TextId& id, std::initializer_list<Placeholder> placeholders = {});

/// Replaces every `$name` of a text; a name that is not given stays as it is.
std::string FillPlaceholders(std::string_view text, std::initializer_list<Placeholder> placeholders);
