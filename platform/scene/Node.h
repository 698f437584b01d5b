#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/data/ClassInfo.h"
#include "platform/scene/Handle.h"

class Component;

/// An object of the scene: a place in the tree and in space, and the components that give it a purpose.
///
/// A path leads from a node through children, active or not: "Window/List". ".." is the parent, "#2" the third child,
/// and a leading "/" starts at the scene's root.
class Node : public Tracked {
public:
    std::string name;
    std::string tag;
    int layer = 0;

    ~Node();

    // The tree. Only the root has no parent.
    Node* Parent() const { return _parent; }
    /// Copy the list before a loop that adds, moves or detaches children.
    const std::vector<Node*>& Children() const { return _children; }
    int ChildCount() const { return static_cast<int>(_children.size()); }
    Node& Child(int index) const;
    Node& AddChild(std::string childName);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(_parent->ChildCount() - 1); }
    bool IsInside(const Node& ancestor) const;
    /// The path from the root, without the leading "/".
    std::string Path() const;

    enum class Keep { WorldPose, LocalPose };
    void SetParent(Node& parent, Keep keep = Keep::WorldPose);
    /// Moves the node to the top of the scene, where it stays in place.
    void Detach();

    /// Nothing when the path leads nowhere.
    Node* Find(std::string_view path) const;
    /// Throws when the node or its component is missing; the engine logs the path.
    Node& At(std::string_view path) const;
    template <class T>
    T& At(std::string_view path) const {
        return At(path).Require<T>();
    }

    // Life cycle.
    bool IsActiveSelf() const { return _activeSelf; }
    /// True when it and all its ancestors are switched on.
    bool IsActive() const { return _active; }
    void SetActive(bool active);
    /// Takes effect at the end of the frame.
    void Destroy();
    /// Detaches the children at once and destroys them.
    void DestroyChildren();
    /// A copy of this tree under `parent`, with the same local pose; references inside it lead into the copy.
    Node& Copy(Node& parent) const;
    /// The same at a pose in the world, taken before anything wakes. With no parent it goes to the top of the scene.
    Node& Copy(Vec3 position, const Quat& rotation, Node* parent = nullptr) const;

    // Components.
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }
    Component& Add(const ClassInfo& type);
    template <class T>
    T& Add() {
        return static_cast<T&>(Add(ClassInfo::Named(TypeName<T>())));
    }
    Component* Get(const ClassInfo& type) const;
    /// The first component that is a T, which may also be an interface.
    template <class T>
    T* Get() const {
        for (const auto& component : _components) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }
    template <class T>
    T& Require() const {
        T* found = Get<T>();
        if (!found) ThrowMissing(TypeName<T>());
        return *found;
    }
    /// Looks at this node, then up the tree.
    template <class T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found || !_parent ? found : _parent->GetInParents<T>();
    }
    /// Looks at this node, then down the tree, inactive nodes included.
    template <class T>
    T* GetInChildren() const {
        T* found = Get<T>();
        for (size_t i = 0; !found && i < _children.size(); ++i) found = _children[i]->GetInChildren<T>();
        return found;
    }
    /// Calls `visit(node)` for this node and all below it, in hierarchy order.
    template <class Visit>
    void ForEachNode(Visit&& visit) {
        visit(*this);
        for (size_t i = 0; i < _children.size(); ++i) _children[i]->ForEachNode(visit);
    }

    /// Calls the described method of that name on this node's components, awake or not; logs an error if none has it.
    void Send(std::string_view method, const Data& argument = {});
    /// Tells the components that `other` has entered a trigger of this node, or the other way round.
    void NotifyTriggerEnter(Node& other);

    // The pose within the parent.
    Vec3 LocalPosition() const { return _position; }
    const Quat& LocalRotation() const { return _rotation; }
    Vec3 LocalEuler() const { return ToEuler(_rotation); }
    Vec3 LocalScale() const { return _scale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(const Quat& rotation);
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }
    /// The point of the parent that the local position counts from. Layout sets it; elsewhere it is zero.
    Vec2 Origin() const { return _origin; }
    void SetOrigin(Vec2 origin);

    // The pose in the world, always current.
    const Mat4& WorldMatrix() const {
        if (_worldStale) UpdateWorld();
        return _world;
    }
    Vec3 Position() const { return WorldMatrix()[3]; }
    Quat Rotation() const { return _parent ? _parent->Rotation() * _rotation : _rotation; }
    Vec3 Euler() const { return ToEuler(Rotation()); }
    Vec3 Scale() const { return _parent ? _parent->Scale() * _scale : _scale; }
    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 ToWorld(Vec3 localPoint) const { return WorldMatrix() * Vec4(localPoint, 1); }
    Vec3 ToLocal(Vec3 worldPoint) const;
    void SetPosition(Vec3 position);
    void SetRotation(const Quat& rotation);
    void Move(Vec3 worldOffset) { SetPosition(Position() + worldOffset); }
    /// Turns about the node's own axes.
    void Turn(Vec3 degrees) { SetLocalRotation(glm::normalize(_rotation * FromEuler(degrees))); }
    void LookAt(Vec3 point) { SetRotation(LookRotation(point - Position())); }
    /// Changes whenever the world matrix does.
    uint32_t PoseVersion() const {
        WorldMatrix();
        return _poseVersion;
    }

private:
    friend class Scene;

    Node() = default;

    Node& CopyDormant(Node& parent) const;
    void CopyNodesInto(Node& copy, CopyMap& copies) const;
    void CopyFieldsInto(Node& copy, const CopyMap& copies) const;
    void RefreshActive();
    void SpreadActive(bool active, std::vector<Handle<Component>>& affected);
    void TellChildrenChanged();
    void DestroyNow();
    void MarkWorldStale();
    void UpdateWorld() const;
    [[noreturn]] void ThrowMissing(std::string_view what) const;

    Node* _parent = nullptr;
    /// Owned.
    std::vector<Node*> _children;
    std::vector<std::unique_ptr<Component>> _components;
    bool _activeSelf = true;
    bool _active = false;

    mutable bool _worldStale = true;
    mutable uint32_t _poseVersion = 0;
    Vec2 _origin;
    Vec3 _position;
    Quat _rotation{1, 0, 0, 0};
    Vec3 _scale{1};
    mutable Mat4 _world;
};
