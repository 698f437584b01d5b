/*
 * Keeps the table of component classes by name and does the work on their objects that goes field
 * by field: reading, writing, copying, remapping and checking. Each operation walks the field list
 * and hands the field's address to the functions of its type, so this code never needs the
 * concrete class. Fields marked as authored are the ones data may set.
 */
#include "platform/data/ClassInfo.h"

#include <fmt/format.h>

#include <algorithm>
#include <unordered_map>

namespace {

/// A function, because classes register while statics are still being made.
auto& Registry() {
    static std::unordered_map<std::string_view, const ClassInfo*> registry;
    return registry;
}

template <class Member>
const Member* FindByName(const std::vector<Member>& members, std::string_view name) {
    const auto found = std::ranges::find(members, name, &Member::name);
    return found == members.end() ? nullptr : &*found;
}

// The accessor takes only a mutable pointer; returning a const one keeps the callers here from
// writing through it.
const void* AddressIn(const FieldInfo& field, const void* object) {
    return field.address(const_cast<void*>(object));
}

}  // namespace

void ClassInfo::Register(const ClassInfo& info) {
    // Only pointers are stored, so the info and its name must outlive the registry's use. A second
    // class of the same name replaces the first.
    Registry()[info.name] = &info;
}

const ClassInfo* ClassInfo::Find(std::string_view name) {
    const auto found = Registry().find(name);
    return found == Registry().end() ? nullptr : found->second;
}

const ClassInfo& ClassInfo::Named(const Data& name) {
    const ClassInfo* info = Find(name.Text());
    if (!info) name.Expected("a registered component class");
    return *info;
}

const FieldInfo* ClassInfo::FindField(std::string_view fieldName) const {
    return FindByName(fields, fieldName);
}

const MethodInfo* ClassInfo::FindMethod(std::string_view methodName) const {
    return FindByName(methods, methodName);
}

const FieldInfo& ClassInfo::AuthoredField(const Data& fieldName) const {
    // A field that exists but is not authored is refused like an unknown one, and the message
    // lists those that are allowed.
    if (const FieldInfo* field = FindField(fieldName.Text()); field && field->authored) return *field;
    std::vector<std::string_view> names;
    for (const FieldInfo& field : fields) {
        if (field.authored) names.push_back(field.name);
    }
    fieldName.Expected(fmt::format("a field of {} ({})", name, fmt::join(names, ", ")));
}

void ClassInfo::Read(void* object, const Data& data, Node* owner) const {
    for (const auto& [key, value] : data.Entries()) {
        const FieldInfo& field = AuthoredField(key);
        // An empty value leaves the field as it was, though its key must still be valid.
        if (value) field.In(object).Read(value, owner);
    }
}

Data ClassInfo::Write(const void* object) const {
    std::vector<Data::Entry> entries;
    // Unlike Read, this covers fields that are not authored too.
    for (const FieldInfo& field : fields) entries.push_back({field.name, field.type->write(AddressIn(field, object))});
    return Data::Map(std::move(entries));
}

Place ClassInfo::Child(void* object, std::string_view fieldName) const {
    const FieldInfo* field = FindField(fieldName);
    // An unknown name gives an empty place instead of failing.
    return field ? field->In(object) : Place{};
}

void ClassInfo::CopyAuthored(void* to, const void* from, const CopyMap& copies) const {
    for (const FieldInfo& field : fields) {
        if (!field.authored) continue;
        field.type->assign(field.address(to), AddressIn(field, from));
        // Must follow the assignment, which would otherwise overwrite the remapped value.
        field.type->remap(field.address(to), copies);
    }
}

void ClassInfo::Remap(void* object, const CopyMap& copies) const {
    // Covers the fields that CopyAuthored skips as well.
    for (const FieldInfo& field : fields) field.type->remap(field.address(object), copies);
}

void ClassInfo::Check(const void* object, Problems& problems) const {
    for (const FieldInfo& field : fields) {
        if (field.authored) field.type->check(AddressIn(field, object), problems);
    }
}
