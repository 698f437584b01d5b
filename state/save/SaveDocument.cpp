/*
 * Walks the root's children in either direction and pairs them with records by key or by order.
 * Every element passes through Visit, which lets the caller's function handle the fields and then
 * commits, so one element's changes are in place before the next is looked at. A fault skips that
 * element and is collected.
 */
#include "state/save/SaveDocument.h"

#include <string_view>

void SaveDocument::Element(const std::string& name, const Fields& fields) {
    if (IsWriting()) return Visit(_root.append_child(name.c_str()), fields);
    for (const pugi::xml_node node : _root.children(name.c_str())) Visit(node, fields);
}

void SaveDocument::ByKey(const char* name, const char* key, size_t count,
                         const std::function<std::string(size_t)>& keyAt, const FieldsAt& fields) {
    if (IsWriting()) {
        return InOrder(name, false, count, [&](SaveElement& element, size_t i) {
            element.Write(key, keyAt(i));
            fields(element, i);
        });
    }
    Element(name, [&](SaveElement& element) {
        // The elements may stand in any order. If the key itself is missing, no record matches,
        // and the later Reject leaves the first fault as it is.
        const std::optional<std::string> wanted = element.Read<std::string>(key);
        for (size_t i = 0; i < count; ++i) {
            if (keyAt(i) == wanted) return fields(element, i);
        }
        element.Reject(key);
    });
}

void SaveDocument::InOrder(const std::string& name, bool numbered, size_t count, const FieldsAt& fields) {
    const auto nameAt = [&](size_t i) { return numbered ? name + std::to_string(i) : name; };
    if (IsWriting()) {
        for (size_t i = 0; i < count; ++i) Element(nameAt(i), [&](SaveElement& element) { fields(element, i); });
        return;
    }
    // `next` moves on even if the element is then rejected, so its successors keep their places.
    // If element 1 is absent, though, element 2 finds 1 expected and is refused.
    size_t next = 0;
    for (const pugi::xml_node node : _root.children()) {
        const std::string found = node.name();
        if (!(numbered ? found.starts_with(name) : found == name)) continue;
        if (next < count && found == nameAt(next)) {
            Visit(node, [&](SaveElement& element) { fields(element, next++); });
        } else {
            _faults.push_back(found + " has no place in its list");
        }
    }
}

void SaveDocument::Visit(pugi::xml_node node, const Fields& fields) {
    SaveElement element(node, _direction);
    fields(element);
    if (const std::optional<std::string> fault = element.Commit()) _faults.push_back(*fault);
}
