/*
 * Turns attribute values into text and back, and gathers an element's changes until it is known to
 * be sound. A failed read leaves a fault through Reject; Commit then either returns that fault or
 * runs the stored changes in the order they were read.
 */
#include "state/save/SaveElement.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "platform/core/Strings.h"
#include "state/numbers/NumberText.h"
#include "state/save/XmlText.h"

namespace {

template <class Parsed, class T>
bool Take(const std::optional<Parsed>& parsed, T& value) {
    if (parsed) value = static_cast<T>(*parsed);
    return parsed.has_value();
}

}  // namespace

// Both bounds are allowed. If Read has already failed, the second Reject has no effect.
std::optional<int> SaveElement::ReadWithin(const char* name, int first, int last) {
    const std::optional<int> value = Read<int>(name);
    if (value && *value >= first && *value <= last) return value;
    Reject(name);
    return std::nullopt;
}

// The first fault is kept, for example "BagData lacks Gem", and later ones are ignored.
void SaveElement::Reject(const char* name) {
    if (_fault) return;
    const pugi::xml_attribute attribute = _node.attribute(name);
    _fault = attribute ? fmt::format("{} has the unusable {} \"{}\"", _node.name(), name, attribute.value())
                       : fmt::format("{} lacks {}", _node.name(), name);
}

std::optional<std::string> SaveElement::Commit() {
    if (_fault) return _fault;
    for (const auto& change : _changes) change();
    return std::nullopt;
}

std::string SaveElement::ToText(int value) {
    return std::to_string(value);
}

std::string SaveElement::ToText(bool value) {
    return value ? "True" : "False";
}

// Floats are written through this overload as well, by promotion. Infinities are clamped like
// other values that are too large.
std::string SaveElement::ToText(double value) {
    // Beyond a float's range the next start could not read it.
    constexpr double kLargest = std::numeric_limits<float>::max();
    return NumberText(std::clamp(value, -kLargest, kLargest));
}

std::string SaveElement::ToText(DateTime value) {
    return value.ToString();
}

std::string SaveElement::ToText(const std::string& value) {
    return KeepXmlCharacters(value);
}

bool SaveElement::FromText(const std::string& text, int& value) {
    return Take(ParseNumber<int>(text), value);
}

// The match is exact: "true" or "1" is a fault and not a value.
bool SaveElement::FromText(const std::string& text, bool& value) {
    value = text == ToText(true);
    return value || text == ToText(false);
}

bool SaveElement::FromText(const std::string& text, float& value) {
    return Take(ParseNumber<float>(text), value);
}

// The float parse just checks the range; the value kept comes from the double parse, so it loses
// no digits to a float.
bool SaveElement::FromText(const std::string& text, double& value) {
    // The clocks are doubles only so that they do not drift; the file's numbers are floats.
    return ParseNumber<float>(text) && Take(ParseNumber<double>(text), value);
}

bool SaveElement::FromText(const std::string& text, DateTime& value) {
    return Take(DateTime::Parse(text), value);
}

bool SaveElement::FromText(const std::string& text, std::string& value) {
    value = text;
    return true;
}
