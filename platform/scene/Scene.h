#pragma once

#include <list>
#include <map>
#include <typeindex>

#include "platform/scene/EnabledList.h"
#include "platform/scene/SceneSystem.h"

/// The tree of nodes and the frames that run it. There is one at a time.
class Scene {
public:
    Scene();
    ~Scene();

    static Scene& Current();
    static bool Exists() { return _current != nullptr; }

    /// Makes the root what a file, or a node written in place, describes, and wakes it. Once per scene. Bad data throws
    /// a DataError.
    void Load(const Data& source);
    /// The same, but nothing wakes: for checking a file that cannot run alone.
    void LoadDormant(const Data& source);
    Node& Root() const { return *_root; }

    /// One frame: input, starts, steps, routines, animation, contacts, late steps, destruction, layout.
    void Step(float realDelta, double away = 0);

    /// The scene's one T, a SceneSystem.
    template <class T>
    T& System() {
        std::unique_ptr<SceneSystem>& system = _systemsByType[typeid(T)];
        if (!system) {
            system = std::make_unique<T>();
            _systems.push_back(system.get());
        }
        return static_cast<T&>(*system);
    }

    /// The first active component of a class, or else the first.
    Component* FindFirst(const ClassInfo& type) const;

    /// The dormant tree from which copies of a template are made.
    Node& Prototype(const Data& source);

    /// What is wrong with the bindings and the components' data, in the scene and in the templates it refers to.
    Problems Check() const;

private:
    friend class Component;
    friend class Node;

    struct RunningRoutine {
        Routine routine;
        Handle<Component> owner;
        uint32_t round;
        uint64_t startFrame;

        bool IsWanted() const;
        bool Advance();
    };

    bool IsLive(const Node& top) const { return _live && &top == _root; }
    void Enlist(Component& component);
    void Run(Component& owner, Routine routine);
    void DestroyLater(Node& node) { _doomed.emplace_back(&node); }

    void RunSystems(void (SceneSystem::*phase)(const Frame&));
    void RunStarts();
    void RunSteps(EnabledList<Component>& list, void (Component::*step)(const Frame&), bool Component::*wanted);
    void RunRoutines();
    void DestroyDoomed();

    static inline Scene* _current = nullptr;

    std::map<std::type_index, std::unique_ptr<SceneSystem>> _systemsByType;
    std::vector<SceneSystem*> _systems;
    Node* _root;
    Node* _shelf;
    bool _live = true;
    std::map<const void*, Node*> _prototypes;
    EnabledList<Component> _starting;
    EnabledList<Component> _stepping;
    EnabledList<Component> _steppingLate;
    std::list<RunningRoutine> _routines;
    std::vector<Handle<Node>> _doomed;
};
