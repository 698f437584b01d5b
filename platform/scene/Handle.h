#pragma once

#include <concepts>
#include <cstddef>

#include "platform/core/TypeName.h"
#include "platform/scene/Tracked.h"

[[noreturn]] void ThrowEmptyHandle(std::string_view typeName);

/// A pointer to a node or a component that reads empty once its target is destroyed. Going through an empty one throws,
/// which the engine logs. In data it is a path from the node that holds it.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : _target(target), _id(target ? target->GetId() : Tracked::Id{}) {}
    template <class Derived>
    requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>) Handle(const Handle<Derived>& other)
        : Handle(other.Get()) {}

    T* Get() const { return _id.IsAlive() ? _target : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!_id.IsAlive()) ThrowEmptyHandle(TypeName<T>());
        return *_target;
    }

private:
    T* _target = nullptr;
    Tracked::Id _id;
};
