#pragma once

#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/data/Data.h"

class CopyMap;
class Node;
struct TypeInfo;

/// What the data check found wrong, a sentence each.
using Problems = std::vector<std::string>;

/// A value of any described type, wherever it lives; empty when a look-up found nothing.
struct Place {
    void* address = nullptr;
    const TypeInfo* type = nullptr;

    explicit operator bool() const { return address != nullptr; }

    /// Paths in `data` start from `owner`.
    void Read(const Data& data, Node* owner = nullptr) const;
    Data Write() const;
    /// A field by name or an element by number. References are followed.
    Place Child(std::string_view key) const;
    /// Follows a path such as "worlds[2].bestSector".
    Place Find(std::string_view path) const;

    /// The value, if it is exactly a T.
    template <class T>
    T* As() const;
};

/// A Codec with its type erased.
struct TypeInfo {
    const std::type_info& id;
    void (*read)(void* value, const Data& data, Node* owner);
    Data (*write)(const void* value);
    Place (*child)(void* value, std::string_view key);
    void (*assign)(void* to, const void* from);
    void (*remap)(void* value, const CopyMap& copies);
    void (*check)(const void* value, Problems& problems);
};

template <class T>
T* Place::As() const {
    return address && type->id == typeid(T) ? static_cast<T*>(address) : nullptr;
}
