#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "platform/data/Place.h"

class Component;

struct FieldInfo {
    std::string_view name;
    /// Set from data and copied with its node. The others are run-time state, described only to be looked at.
    bool authored;
    const TypeInfo* type;
    void* (*address)(void* object);

    Place In(void* object) const { return {address(object), type}; }
};

struct MethodInfo {
    std::string_view name;
    size_t parameterCount;
    /// `arguments` has at least `parameterCount` elements; paths among them start from `caller`. With no object the
    /// arguments are only checked.
    Data (*invoke)(void* object, std::span<const Data> arguments, Node* caller);
};

/// What DESCRIBE says about a class. Each `object` is a pointer to exactly that class.
struct ClassInfo {
    std::string_view name;
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;

    /// For components only. `create` is empty for an abstract class; `cast` gives nothing for one of another class.
    std::unique_ptr<Component> (*create)() = nullptr;
    void* (*cast)(Component* component) = nullptr;
    void (*claimInstanceSlot)(void* object) = nullptr;

    /// The component classes that data can name.
    static void Register(const ClassInfo& info);
    static const ClassInfo* Find(std::string_view name);
    static const ClassInfo& Named(const Data& name);

    const FieldInfo* FindField(std::string_view fieldName) const;
    const MethodInfo* FindMethod(std::string_view methodName) const;
    const FieldInfo& AuthoredField(const Data& fieldName) const;

    /// Sets the fields that the map names; a null value leaves its field alone.
    void Read(void* object, const Data& data, Node* owner) const;
    Data Write(const void* object) const;
    Place Child(void* object, std::string_view fieldName) const;
    void CopyAuthored(void* to, const void* from, const CopyMap& copies) const;
    void Remap(void* object, const CopyMap& copies) const;
    void Check(const void* object, Problems& problems) const;
};
