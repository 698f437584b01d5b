/*
 * Keeps the tree of nodes: who belongs to whom, what is active, where each node stands, and how
 * subtrees are copied and destroyed. A node owns its components and children. Active state flows
 * down from RefreshActive through SpreadActive, and components are then woken and enabled from the
 * collected list. World poses are lazy: setters mark a subtree stale, and UpdateWorld rebuilds a
 * matrix from the parent's. A copy is built switched off, first its nodes and components and then
 * its fields, and is activated last.
 */
#include "platform/scene/Node.h"

#include <algorithm>

#include "platform/scene/Component.h"
#include "platform/scene/CopyMap.h"
#include "platform/scene/Scene.h"

namespace {

/// Divides where it can; an axis that the divisor has flattened keeps its value.
Vec3 Unscale(Vec3 value, Vec3 divisor) {
    // Dividing (6, 4, 5) by (2, 0, 1) gives (3, 4, 5).
    for (int axis = 0; axis < 3; ++axis) {
        if (divisor[axis] != 0) value[axis] /= divisor[axis];
    }
    return value;
}

const Node* Step(const Node& from, std::string_view step) {
    if (step.empty() || step == ".") return &from;
    if (step == "..") return from.Parent();
    // "#0" is the first child; a number out of range or unreadable leads nowhere.
    if (step.starts_with('#')) {
        const auto index = ParseNumber<size_t>(step.substr(1));
        return index && *index < from.Children().size() ? from.Children()[*index] : nullptr;
    }
    // Names need not be unique; the first child with the name wins.
    const auto child = std::ranges::find(from.Children(), step, &Node::name);
    return child == from.Children().end() ? nullptr : *child;
}

}  // namespace

Node::~Node() {
    // Components go first, so that their destructors still find the child nodes in place.
    _components.clear();
    for (const Node* child : _children) delete child;
}

Node& Node::Child(int index) const {
    if (index < 0 || index >= ChildCount()) ThrowMissing(fmt::format("child {}", index));
    return *_children[index];
}

Node& Node::AddChild(std::string childName) {
    Node& child = *_children.emplace_back(new Node);
    child.name = std::move(childName);
    child._parent = this;
    // Copied directly, since a new node has no components to wake.
    child._active = _active;
    TellChildrenChanged();
    return child;
}

int Node::SiblingIndex() const {
    return _parent ? static_cast<int>(std::ranges::find(_parent->_children, this) - _parent->_children.begin()) : 0;
}

void Node::SetSiblingIndex(int index) {
    std::vector<Node*>& siblings = _parent->_children;
    std::erase(siblings, this);
    // This node is already out of the list, so the count is the end position: with three siblings
    // left, index 9 becomes 3.
    siblings.insert(siblings.begin() + std::clamp(index, 0, _parent->ChildCount()), this);
    _parent->TellChildrenChanged();
}

bool Node::IsInside(const Node& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsInside(ancestor));
}

std::string Node::Path() const {
    // The root adds nothing to a path, so its child "Window" is "Window" and not "/Window".
    if (!_parent) return "";
    return _parent->_parent ? _parent->Path() + "/" + name : name;
}

void Node::SetParent(Node& parent, Keep keep) {
    if (&parent == _parent) return;
    // IsInside also holds for the node itself. A loop in the tree would make every walk up the
    // parents endless.
    if (parent.IsInside(*this)) throw std::logic_error(fmt::format("'{}' cannot move into itself", Path()));
    // Read before the links change, because the world pose depends on the old parent.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = Scale();

    Node& oldParent = *std::exchange(_parent, &parent);
    std::erase(oldParent._children, this);
    parent._children.push_back(this);
    // Cleared before SetPosition, which subtracts it from the local position.
    _origin = {};
    MarkWorldStale();
    if (keep == Keep::WorldPose) {
        SetPosition(position);
        SetRotation(rotation);
        // A world scale of 6 under a parent of scale 2 becomes a local scale of 3.
        SetLocalScale(Unscale(scale, parent.Scale()));
    }

    oldParent.TellChildrenChanged();
    parent.TellChildrenChanged();
    for (const auto& component : _components) component->OnParentChanged();
    // The new parent may be active where the old one was not, or the reverse.
    RefreshActive();
}

void Node::Detach() {
    SetParent(Scene::Current().Root());
}

Node* Node::Find(std::string_view path) const {
    const Node* node = path.starts_with('/') ? &Scene::Current().Root() : this;
    // Takes one step per part: "a/b" goes to a, then to b. The empty part before a leading slash
    // stays on the root, and an empty path gives the starting node.
    while (node && !path.empty()) {
        const size_t end = std::min(path.find('/'), path.size());
        node = Step(*node, path.substr(0, end));
        path.remove_prefix(std::min(end + 1, path.size()));
    }
    return const_cast<Node*>(node);
}

Node& Node::At(std::string_view path) const {
    Node* found = Find(path);
    if (!found) ThrowMissing(fmt::format("child '{}'", path));
    return *found;
}

void Node::ThrowMissing(std::string_view what) const {
    throw std::logic_error(fmt::format("'{}' has no {}", Path(), what));
}

void Node::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    // The parent hears of it even when the node stays inactive because of a switched-off ancestor.
    if (_parent) _parent->TellChildrenChanged();
    RefreshActive();
}

void Node::RefreshActive() {
    const bool active = _activeSelf && (_parent ? _parent->_active : Scene::Current().IsLive(*this));
    if (active == _active) return;

    // The whole tree changes before any component hears of it, and all wake before any is enabled. Each is asked
    // afresh, because an earlier one may have switched it again.
    std::vector<Handle<Component>> affected;
    // The list holds handles because a hook called below may destroy a later component, which then
    // reads empty and is skipped.
    SpreadActive(active, affected);
    for (Component* component : affected) {
        if (component) component->WakeIfDue();
    }
    for (Component* component : affected) {
        if (component) component->RefreshRunning();
    }
}

void Node::SpreadActive(bool active, std::vector<Handle<Component>>& affected) {
    _active = active;
    for (const auto& component : _components) {
        // Routines end here, before the first OnDisable is called.
        if (!active) component->StopRoutines();
        affected.emplace_back(component.get());
    }
    for (Node* child : _children) {
        // A child that is itself switched off is inactive whatever its parent does, and so is all
        // below it.
        if (child->_activeSelf) child->SpreadActive(active, affected);
    }
}

void Node::TellChildrenChanged() {
    for (const auto& component : _components) component->OnChildrenChanged();
}

void Node::Destroy() {
    Scene::Current().DestroyLater(*this);
}

void Node::DestroyChildren() {
    // Detach takes each child out of _children, so the loop has to walk a copy.
    for (Node* child : std::vector(_children)) {
        // Or a child of an inactive node would wake on its way out.
        if (!_active) child->SetActive(false);
        child->Detach();
        child->Destroy();
    }
}

void Node::DestroyNow() {
    // Switching off first gives running components their OnDisable before OnDestroy.
    SetActive(false);
    ForEachNode([](Node& node) {
        for (const auto& component : node._components) {
            if (component->IsAwake()) Guarded([&] { component->OnDestroy(); });
        }
    });
    if (_parent) {
        // The destructor does not unlink the node, so without this the parent would keep a
        // dangling pointer and delete it again later.
        std::erase(_parent->_children, this);
        _parent->TellChildrenChanged();
    }
    delete this;
}

Node& Node::Copy(Node& parent) const {
    Node& copy = CopyDormant(parent);
    copy.SetActive(_activeSelf);
    return copy;
}

Node& Node::Copy(Vec3 position, const Quat& rotation, Node* parent) const {
    Node& copy = CopyDormant(parent ? *parent : Scene::Current().Root());
    // Placed while still switched off, so that OnWake and OnEnable find the final pose.
    copy.SetPosition(position);
    copy.SetRotation(rotation);
    copy.SetActive(_activeSelf);
    return copy;
}

Node& Node::CopyDormant(Node& parent) const {
    // The walk over the original would otherwise run into the growing copy and never end.
    if (parent.IsInside(*this)) throw std::logic_error(fmt::format("'{}' cannot be copied into itself", Path()));
    Node& copy = parent.AddChild(name);
    // Keeps the components added below asleep until their fields are filled.
    copy.SetActive(false);
    CopyMap copies;
    // Two passes, because a field may refer to a node or component further on in the tree, whose
    // copy must exist before the reference can be mapped.
    CopyNodesInto(copy, copies);
    CopyFieldsInto(copy, copies);
    return copy;
}

void Node::CopyNodesInto(Node& copy, CopyMap& copies) const {
    copies.Add(*this, copy);
    copy.tag = tag;
    copy.layer = layer;
    copy._position = _position;
    copy._rotation = _rotation;
    copy._scale = _scale;
    for (const auto& component : _components) copies.Add(*component, copy.Add(component->Class()));
    for (const Node* child : _children) {
        Node& childCopy = copy.AddChild(child->name);
        // Written directly: the copy above is inactive, so there is no state to spread yet.
        childCopy._activeSelf = child->_activeSelf;
        child->CopyNodesInto(childCopy, copies);
    }
}

void Node::CopyFieldsInto(Node& copy, const CopyMap& copies) const {
    for (size_t i = 0; i < _components.size(); ++i) {
        // Both trees were built in the same order, so equal indices pair up. A hook must not
        // reorder or remove the copy's components or children during this pass.
        Component& target = *copy._components[i];
        target.Class().CopyAuthored(target.Object(), _components[i]->Object(), copies);
        target.OnFieldsChanged();
    }
    for (size_t i = 0; i < _children.size(); ++i) _children[i]->CopyFieldsInto(*copy._children[i], copies);
}

Component& Node::Add(const ClassInfo& type) {
    Component& component = *_components.emplace_back(type.create());
    component.node = this;
    component._class = &type;
    component.WakeIfDue();
    component.RefreshRunning();
    return component;
}

Component* Node::Get(const ClassInfo& type) const {
    for (const auto& component : _components) {
        // The cast also accepts a component of a derived class, so a base class finds the first
        // one that fits.
        if (&component->Class() == &type || type.cast(component.get())) return component.get();
    }
    return nullptr;
}

void Node::Send(std::string_view method, const Data& argument) {
    bool received = false;
    // Goes by index, because a called method may add components and so move the vector's storage;
    // added ones are asked too.
    for (size_t i = 0; i < _components.size(); ++i) {
        const MethodInfo* info = _components[i]->Class().FindMethod(method);
        // Only one argument is on hand, so methods that take more are passed over.
        if (!info || info->parameterCount > 1) continue;
        received = true;
        Guarded([&] { info->invoke(_components[i]->Object(), {&argument, 1}, this); });
    }
    if (!received) Log::Error("'{}' has no method '{}'", Path(), method);
}

void Node::NotifyTriggerEnter(Node& other) {
    for (size_t i = 0; i < _components.size(); ++i) {
        // Asked just before each call, since an earlier hook may have switched this component off.
        if (_components[i]->IsRunning()) Guarded([&] { _components[i]->OnTriggerEnter(other); });
    }
}

void Node::SetLocalPosition(Vec3 position) {
    _position = position;
    MarkWorldStale();
}

void Node::SetLocalRotation(const Quat& rotation) {
    _rotation = rotation;
    MarkWorldStale();
}

void Node::SetLocalScale(Vec3 scale) {
    _scale = scale;
    MarkWorldStale();
}

void Node::SetOrigin(Vec2 origin) {
    if (origin == _origin) return;
    _origin = origin;
    MarkWorldStale();
}

Vec3 Node::ToLocal(Vec3 worldPoint) const {
    const Vec3 inParent = _parent ? _parent->ToLocal(worldPoint) : worldPoint;
    // Undoes UpdateWorld's steps in reverse: offset, rotation, scale. Without rotation or origin,
    // the point (16, 0, 0) in the parent, for a node at (10, 0, 0) with scale 2, becomes (3, 0,
    // 0).
    return Unscale(glm::conjugate(_rotation) * (inParent - _position - Vec3(_origin, 0)), _scale);
}

void Node::SetPosition(Vec3 position) {
    // UpdateWorld adds the origin back, so it is taken off here.
    SetLocalPosition((_parent ? _parent->ToLocal(position) : position) - Vec3(_origin, 0));
}

void Node::SetRotation(const Quat& rotation) {
    // World rotation is the parent's times the local one; the conjugate of a unit quaternion is
    // its inverse and takes the parent's part away.
    SetLocalRotation(_parent ? glm::conjugate(_parent->Rotation()) * rotation : rotation);
}

void Node::MarkWorldStale() {
    // Below a stale node all are stale already.
    if (std::exchange(_worldStale, true)) return;
    for (Node* child : _children) child->MarkWorldStale();
}

void Node::UpdateWorld() const {
    _world = Compose(_position + Vec3(_origin, 0), _rotation, _scale);
    // A node must not be up to date below a stale one, or MarkWorldStale would stop too early and
    // leave old matrices beneath it.
    if (_parent) _world = _parent->WorldMatrix() * _world;
    _worldStale = false;
    ++_poseVersion;
}
