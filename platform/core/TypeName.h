#pragma once

#include <string_view>

// Names of types and enumerators, read from the compiler's own spelling of a template's arguments.

constexpr std::string_view TemplateArgument(std::string_view signature) {
    signature.remove_prefix(signature.find("= ") + 2);
    return signature.substr(0, signature.find_first_of(";]"));
}

constexpr std::string_view WithoutScope(std::string_view name) {
    return name.substr(name.rfind(':') + 1);
}

/// The name of a type with its namespaces, such as "MiniGames::Snake::UI".
template <class T>
constexpr std::string_view TypeName() {
    const std::string_view name = TemplateArgument(__PRETTY_FUNCTION__);
    return name.starts_with('{') || name.starts_with('(') ? WithoutScope(name) : name;
}

/// The name of an enumerator, or nothing when the value has none.
template <auto Value>
constexpr std::string_view EnumeratorName() {
    const std::string_view name = WithoutScope(TemplateArgument(__PRETTY_FUNCTION__));
    return name.find(')') == std::string_view::npos ? name : std::string_view();
}
