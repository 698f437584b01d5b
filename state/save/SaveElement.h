#pragma once

#include <pugixml.hpp>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/device/DateTime.h"

/// One element of the save file, on its way out or in. The same calls do both, so writer and reader cannot disagree.
/// Reading changes nothing until Commit, so an element is applied whole or not at all.
class SaveElement {
public:
    enum class Direction { Write, Read };
    /// Written where a slot holds nothing.
    static constexpr const char* kNothing = "null";
    /// Far beyond what play reaches one step at a time, and low enough for the rules to add such counts up.
    static constexpr int kMaxCount = 10'000'000;

    SaveElement(pugi::xml_node node, Direction direction) : _node(node), _direction(direction) {}

    bool IsWriting() const { return _direction == Direction::Write; }
    /// Always true while writing.
    bool Has(const char* name) const { return IsWriting() || _node.attribute(name); }

    template <class T>
    void Required(const char* name, T& field) {
        if (IsWriting()) return Write(name, field);
        if (std::optional<T> value = Read<T>(name)) OnCommit([&field, value] { field = *value; });
    }

    template <class T>
    void Optional(const char* name, T& field) {
        if (Has(name)) Required(name, field);
    }

    /// A required whole number, or enumerator, from `first` to `last`.
    template <class T>
    void Within(const char* name, T& field, int first, int last) {
        if (IsWriting()) return Write(name, static_cast<int>(field));
        if (std::optional<int> value = ReadWithin(name, first, last)) {
            OnCommit([&field, value] { field = static_cast<T>(*value); });
        }
    }

    /// A required number that the rules count up or down by ones.
    void Count(const char* name, int& field) { Within(name, field, -kMaxCount, kMaxCount); }

    /// A required position in a list; `first` is -1 where that stands for "none yet".
    template <class List>
    void IndexIn(const char* name, int& field, const List& list, int first = 0) {
        Within(name, field, first, static_cast<int>(list.size()) - 1);
    }

    template <class T>
    void Write(const char* name, const T& value) {
        if (IsWriting()) _node.append_attribute(name) = ToText(value).c_str();
    }

    /// Empty, and a fault of the element, when the attribute is missing or does not parse.
    template <class T>
    std::optional<T> Read(const char* name) {
        const pugi::xml_attribute attribute = _node.attribute(name);
        T value{};
        if (attribute && FromText(attribute.value(), value)) return value;
        Reject(name);
        return std::nullopt;
    }

    std::optional<int> ReadWithin(const char* name, int first, int last);

    /// Notes that this attribute keeps the element from being applied.
    void Reject(const char* name);
    void OnCommit(std::function<void()> change) { _changes.push_back(std::move(change)); }
    /// Applies what was read, or returns the fault that prevents it.
    std::optional<std::string> Commit();

private:
    static std::string ToText(int value);
    static std::string ToText(bool value);
    static std::string ToText(double value);
    static std::string ToText(DateTime value);
    static std::string ToText(const std::string& value);
    static bool FromText(const std::string& text, int& value);
    static bool FromText(const std::string& text, bool& value);
    static bool FromText(const std::string& text, float& value);
    static bool FromText(const std::string& text, double& value);
    static bool FromText(const std::string& text, DateTime& value);
    static bool FromText(const std::string& text, std::string& value);

    pugi::xml_node _node;
    Direction _direction;
    std::optional<std::string> _fault;
    std::vector<std::function<void()>> _changes;
};
