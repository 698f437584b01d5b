#pragma once

#include "platform/core/Log.h"
#include "platform/data/Describe.h"
#include "platform/scene/CopyMap.h"
#include "platform/scene/Node.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Time.h"

/// One behaviour or property of a node. A class derives from it, overrides the hooks it needs, names its fields with
/// DESCRIBE and has `REGISTER(Class)` in its source file.
class Component : public Tracked {
public:
    /// Set before any hook is called.
    Node* node = nullptr;

    virtual ~Component() = default;

    const ClassInfo& Class() const { return *_class; }
    /// This object as its own class, which is what the class's description works on.
    void* Object() { return dynamic_cast<void*>(this); }
    /// A described field; `path` may go deeper, as in "worlds[2].ident". Call OnFieldsChanged after writing to it.
    Place Field(std::string_view path);

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    bool IsAwake() const { return _awake; }
    /// Enabled, on a node that is active in the hierarchy.
    bool IsRunning() const { return _running; }

    /// Short for `node->At(path)`.
    Node& At(std::string_view path) const { return node->At(path); }
    template <class T>
    T& At(std::string_view path) const {
        return node->At<T>(path);
    }

    /// Runs a routine up to its first wait. It goes on until it ends, the node is switched off or StopRoutines.
    void Run(Routine routine);
    void StopRoutines() { ++_routineRound; }

    /// Fields were written from outside: by loading, copying or animation. It may not be awake yet, and while a tree is
    /// being made the components after this one have not had theirs.
    virtual void OnFieldsChanged() {}
    /// Reports what is wrong with its data, for the data check. It may not be awake. What it throws is a problem too.
    virtual void OnCheck(Problems&) const {}

    DESCRIBE(Component, FIELDS(enabled), METHODS(SetEnabled))

protected:
    Component() = default;

    /// Once, inside the call that first makes the node active in the hierarchy.
    virtual void OnWake() {}
    /// Whenever it begins and ceases to run.
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    /// Once, before its first step.
    virtual void OnStart() {}
    /// At the end of the frame that destroyed the node, if it ever woke.
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Node& /*other*/) {}
    /// A child was added, removed, moved among its siblings or switched.
    virtual void OnChildrenChanged() {}
    virtual void OnParentChanged() {}

private:
    friend class Node;
    friend class Scene;
    template <class>
    friend class EnabledList;

    /// The steps. A class that does not override one is no longer asked.
    virtual void OnFrame(const Frame&) { _steps = false; }
    virtual void OnLateFrame(const Frame&) { _stepsLate = false; }

    void WakeIfDue();
    void RefreshRunning();

    const ClassInfo* _class = nullptr;
    /// Count the changes, so that lists and routines can tell a stale entry without being told.
    uint32_t _runningRound = 0;
    uint32_t _routineRound = 0;
    bool enabled = true;
    bool _awake = false;
    bool _running = false;
    bool _started = false;
    bool _steps = true;
    bool _stepsLate = true;
};

/// The node at the path that `data` holds; a DataError if there is none.
Node& ReadNodePath(const Data& data, Node* owner);
Place NodeField(Node& node, std::string_view key);

/// A reference is a path in data. Following it further leads into the component, or to a node's component by class.
template <class Pointer, class T>
struct ReferenceCodec {
    static void Read(Pointer& reference, const Data& data, Node* owner) {
        if (!data) {
            reference = nullptr;
        } else if constexpr (std::same_as<T, Node>) {
            reference = &ReadNodePath(data, owner);
        } else {
            reference = ReadNodePath(data, owner).Get<T>();
            if (!reference) data.Expected(fmt::format("the path of a node with a {}", TypeName<T>()));
        }
    }
    static Data Write(const Pointer& reference) {
        if (!reference) return {};
        if constexpr (std::same_as<T, Node>) {
            return reference->Path();
        } else {
            return reference->node->Path();
        }
    }
    static Place Child(Pointer& reference, std::string_view key) {
        if (!reference) return {};
        if constexpr (std::same_as<T, Node>) {
            return NodeField(*reference, key);
        } else {
            return reference->Field(key);
        }
    }
    static void Remap(Pointer& reference, const CopyMap& copies) { reference = copies.Map<T>(reference); }
};

template <class T>
struct Codec<Handle<T>> : ReferenceCodec<Handle<T>, T> {};

template <std::derived_from<Tracked> T>
struct Codec<T*> : ReferenceCodec<T*, T> {};

template <class T>
bool RegisterComponent() {
    static ClassInfo info = MakeClassInfo<T>();
    if constexpr (!std::same_as<typename T::DescribedClass, Component>) {
        Describer<T> describer(info);
        Component::Describe(describer);
    }
    if constexpr (std::is_default_constructible_v<T>) {
        info.create = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
    }
    if constexpr (requires(T * object) { T::ClaimInstanceSlot(object); }) {
        info.claimInstanceSlot = [](void* object) { T::ClaimInstanceSlot(static_cast<T*>(object)); };
    }
    info.cast = [](Component* component) -> void* { return dynamic_cast<T*>(component); };
    ClassInfo::Register(info);
    return true;
}

/// Lets data name a component class.
#define REGISTER(Class) [[maybe_unused]] static const bool REGISTER_NAME(__LINE__) = RegisterComponent<Class>();
#define REGISTER_NAME(line) REGISTER_JOIN(kRegistered, line)
#define REGISTER_JOIN(prefix, line) prefix##line
