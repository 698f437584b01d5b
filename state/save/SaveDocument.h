#pragma once

#include <functional>
#include <string>
#include <vector>

#include "state/save/SaveElement.h"

/// The children of the save file's root, on their way out or in, and the ways they are matched to the game's records.
class SaveDocument {
public:
    using Fields = std::function<void(SaveElement&)>;

    SaveDocument(pugi::xml_node root, SaveElement::Direction direction) : _root(root), _direction(direction) {}

    bool IsWriting() const { return _direction == SaveElement::Direction::Write; }
    /// Why each skipped element could not be applied.
    const std::vector<std::string>& Faults() const { return _faults; }

    /// Writes one element of this name, or reads each that there is.
    void Element(const std::string& name, const Fields& fields);

    /// An element to a record, matched by the record's ident.
    template <class List, class IdentOf, class RecordFields>
    void ByIdent(const char* name, List& records, IdentOf identOf, RecordFields fields) {
        ByKey(
            name, "Ident", records.size(), [&](size_t i) { return std::invoke(identOf, records[i]); },
            [&](SaveElement& element, size_t i) { fields(element, records[i]); });
    }

    /// An element to a record, matched by the attribute "Index".
    template <class List, class RecordFields>
    void ByIndex(const char* name, List& records, RecordFields fields) {
        ByKey(
            name, "Index", records.size(), [](size_t i) { return std::to_string(i); },
            [&](SaveElement& element, size_t i) { fields(element, records[i]); });
    }

    /// An element to a record, in the list's order.
    template <class List, class RecordFields>
    void ByPosition(const char* name, List& records, RecordFields fields) {
        InOrder(name, false, records.size(), [&](SaveElement& element, size_t i) { fields(element, records[i]); });
    }

    /// As ByPosition, with the position at the end of the element's name.
    template <class List, class RecordFields>
    void Numbered(const char* name, List& records, RecordFields fields) {
        InOrder(name, true, records.size(), [&](SaveElement& element, size_t i) { fields(element, records[i]); });
    }

private:
    using FieldsAt = std::function<void(SaveElement&, size_t)>;

    void ByKey(const char* name, const char* key, size_t count, const std::function<std::string(size_t)>& keyAt,
               const FieldsAt& fields);
    void InOrder(const std::string& name, bool numbered, size_t count, const FieldsAt& fields);
    void Visit(pugi::xml_node node, const Fields& fields);

    pugi::xml_node _root;
    SaveElement::Direction _direction;
    std::vector<std::string> _faults;
};
