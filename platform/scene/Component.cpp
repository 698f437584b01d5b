/*
 * Moves a component between asleep, awake and running as its node and its own switch change, and
 * lets paths in data reach its fields. Waking happens once and has to come before the running
 * state is worked out, so callers use WakeIfDue first and RefreshRunning second. Each change of
 * the running state raises a counter that makes older EnabledList entries stale.
 */
#include "platform/scene/Component.h"

#include "platform/scene/Scene.h"

Place Component::Field(std::string_view path) {
    const size_t end = path.find_first_of(".[");
    // The separator stays with the rest: "worlds[2].ident" looks up "worlds" here and then
    // "[2].ident" inside it.
    const Place field = _class->Child(Object(), path.substr(0, end));
    return end == std::string_view::npos ? field : field.Find(path.substr(end));
}

void Component::SetEnabled(bool value) {
    enabled = value;
    RefreshRunning();
}

void Component::Run(Routine routine) {
    Scene::Current().Run(*this, std::move(routine));
}

void Component::WakeIfDue() {
    if (_awake || !node->IsActive()) return;
    // Set before the hook, so that an OnWake which switches its own node cannot be entered twice.
    _awake = true;
    if (_class->claimInstanceSlot) _class->claimInstanceSlot(Object());
    Guarded([this] { OnWake(); });
}

void Component::RefreshRunning() {
    const bool running = enabled && _awake && node->IsActive();
    if (running == _running) return;
    // State and round are stored before the hook, so that an OnEnable which adds to an EnabledList
    // records the current round.
    _running = running;
    ++_runningRound;
    if (running) Scene::Current().Enlist(*this);
    Guarded([&] { running ? OnEnable() : OnDisable(); });
}

Node& ReadNodePath(const Data& data, Node* owner) {
    Node* found = (owner ? *owner : Scene::Current().Root()).Find(data.Text());
    if (!found) data.Expected(fmt::format("the path of a node, from '{}'", owner ? owner->Path() : ""));
    return *found;
}

Place NodeField(Node& node, std::string_view key) {
    if (key == "name") return PlaceOf(node.name);
    const ClassInfo* type = ClassInfo::Find(key);
    Component* component = type ? node.Get(*type) : nullptr;
    if (!component) return {};

    // A component as a whole can be shown and entered, but not read or copied.
    static constexpr TypeInfo kComponent{
        typeid(Component), [](void*, const Data& data, Node*) { data.Fail("expected a field of the component"); },
        [](const void* value) {
            auto& self = *static_cast<Component*>(const_cast<void*>(value));
            return self.Class().Write(self.Object());
        },
        [](void* value, std::string_view field) { return static_cast<Component*>(value)->Field(field); }};
    return {component, &kComponent};
}
