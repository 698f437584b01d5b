/*
 * Builds the node tree from data and drives systems, components and routines through each frame.
 * Enabled components wait in _starting until RunStarts starts them and Enlist moves them on to the
 * step lists. Nodes to be destroyed gather in _doomed until DestroyDoomed. Prototypes live on
 * _shelf, a second tree outside the root, from which copies are made.
 */
#include "platform/scene/Scene.h"

#include "platform/data/Assets.h"
#include "platform/data/Blueprint.h"
#include "platform/scene/Input.h"
#include "platform/scene/Screen.h"

namespace {

// Depth first, a node before its children. With activeOnly an inactive node ends its branch, since
// nothing below it can be active.
Component* FindBelow(const Node& node, const ClassInfo& type, bool activeOnly) {
    if (activeOnly && !node.IsActive()) return nullptr;
    if (Component* own = node.Get(type)) return own;
    for (const Node* child : node.Children()) {
        if (Component* found = FindBelow(*child, type, activeOnly)) return found;
    }
    return nullptr;
}

}  // namespace

Scene::Scene() {
    if (_current) throw std::logic_error("There is a scene already");
    _current = this;
    _root = new Node;
    // IsLive holds for _root alone, so what is built on the shelf stays dormant.
    _shelf = new Node;
    _root->RefreshActive();
    Time::Reset();
    Input::Reset();
    Screen::SetBottomInset(0);
}

Scene::~Scene() {
    _routines.clear();
    _root->DestroyNow();
    _shelf->DestroyNow();
    // Drops the routines that were started while the nodes were being destroyed.
    _routines.clear();
    _systemsByType.clear();
    Assets::EndScene();
    // Cleared last, so that destructors can still call Current().
    _current = nullptr;
}

Scene& Scene::Current() {
    if (!_current) throw std::logic_error("There is no scene");
    return *_current;
}

void Scene::LoadDormant(const Data& source) {
    _live = false;
    _root->RefreshActive();
    Blueprint::Load(source)->Build(*_root);
}

void Scene::Load(const Data& source) {
    LoadDormant(source);
    // The scene is not live yet: the tree wakes as a whole in the refresh below, when it is
    // complete.
    _root->SetActive(true);
    _live = true;
    _root->RefreshActive();
}

Node& Scene::Prototype(const Data& source) {
    const std::shared_ptr<const Blueprint> blueprint = Blueprint::Load(source);
    // Sources that load the same Blueprint share a prototype. The reference survives nested calls
    // that insert more, since a std::map does not move its entries.
    Node*& prototype = _prototypes[blueprint.get()];
    if (!prototype) {
        // Known before it is built, since templates may refer to each other.
        prototype = &_shelf->AddChild("");
        blueprint->Build(*prototype);
    }
    return *prototype;
}

void Scene::Step(float realDelta, double away) {
    Time::Advance(realDelta, away);
    Input::BeginFrame();
    RunSystems(&SceneSystem::OnInput);
    // After the input, so that a tap that stops the game stops this frame too.
    Time::ApplyScale();
    // What starts here gets its first OnFrame in this frame; what starts in the second round below
    // gets it in the next, though its late step still runs now.
    RunStarts();
    RunSteps(_stepping, &Component::OnFrame, &Component::_steps);
    RunRoutines();
    RunSystems(&SceneSystem::OnAnimate);
    // What this frame made must not meet anything before it has started.
    RunStarts();
    RunSystems(&SceneSystem::OnContacts);
    RunSteps(_steppingLate, &Component::OnLateFrame, &Component::_stepsLate);
    DestroyDoomed();
    RunSystems(&SceneSystem::OnLayout);
}

void Scene::RunSystems(void (SceneSystem::*phase)(const Frame&)) {
    // Goes by index, since a phase may create a system and so make _systems reallocate.
    for (size_t i = 0; i < _systems.size(); ++i) Guarded([&] { (_systems[i]->*phase)(Time::CurrentFrame()); });
}

void Scene::Enlist(Component& component) {
    if (!component._started) return _starting.Add(component);
    if (component._steps) _stepping.Add(component);
    if (component._stepsLate) _steppingLate.Add(component);
}

void Scene::RunStarts() {
    while (!_starting.IsEmpty()) {
        // Taking the list out lets components enabled during an OnStart gather in a new one, which
        // the next round starts in the same frame.
        std::exchange(_starting, {}).ForEach([this](Component& component) {
            // Set before OnStart, so that enlisting again meanwhile leads to the step lists and
            // not to a second start.
            component._started = true;
            Enlist(component);
            Guarded([&] { component.OnStart(); });
        });
    }
}

void Scene::RunSteps(EnabledList<Component>& list, void (Component::*step)(const Frame&), bool Component::*wanted) {
    bool anyIdle = false;
    list.ForEach([&](Component& component) {
        Guarded([&] { (component.*step)(Time::CurrentFrame()); });
        // Read after the step, so that a step can withdraw its component from later frames by
        // clearing the flag.
        anyIdle |= !(component.*wanted);
    });
    if (anyIdle) list.RemoveIf([&](const Component& component) { return !(component.*wanted); });
}

bool Scene::RunningRoutine::IsWanted() const {
    // A changed _routineRound ends all routines started before it: one from round 2 is unwanted
    // once its owner is at 3.
    return owner && owner->_routineRound == round && owner->node->IsActive();
}

bool Scene::RunningRoutine::Advance() {
    bool goesOn = false;
    Guarded([&] { goesOn = routine.Advance(Time::CurrentFrame()); });
    return goesOn && IsWanted();
}

void Scene::Run(Component& owner, Routine routine) {
    RunningRoutine running{std::move(routine), &owner, owner._routineRound, Time::CurrentFrame().number};
    // The first stretch runs inside this call, and only a routine that still has something to wait
    // for is stored.
    if (running.Advance()) _routines.push_back(std::move(running));
}

void Scene::RunRoutines() {
    const uint64_t frame = Time::CurrentFrame().number;
    for (auto running = _routines.begin(); running != _routines.end();) {
        // A routine started in this frame has had its turn already. Routines may start others
        // here: a std::list keeps the iterator valid when they are appended.
        const bool goesOn = running->IsWanted() && (running->startFrame == frame || running->Advance());
        running = goesOn ? std::next(running) : _routines.erase(running);
    }
}

void Scene::DestroyDoomed() {
    while (!_doomed.empty()) {
        for (Node* node : std::exchange(_doomed, {})) {
            // A handle is read only when its turn comes, so a node that went with an earlier one
            // is null by then. Nodes doomed meanwhile go in the next round.
            if (node && node != _root) node->DestroyNow();
        }
    }
}

Component* Scene::FindFirst(const ClassInfo& type) const {
    // Most of the scene is switched off at any time, so the first search is the short one.
    Component* active = FindBelow(*_root, type, true);
    return active ? active : FindBelow(*_root, type, false);
}

Problems Scene::Check() const {
    Problems problems;
    const auto checkNode = [&](const Node& node) {
        for (const auto& component : node.Components()) {
            Problems found;
            try {
                component->Class().Check(component->Object(), found);
                component->OnCheck(found);
            } catch (const std::exception& error) {
                // An exception counts as one more problem of this component, and the check goes
                // on.
                found.emplace_back(error.what());
            }
            for (const std::string& problem : found) {
                problems.push_back(fmt::format("{} of '{}': {}", component->Class().name, node.Path(), problem));
            }
        }
    };
    _root->ForEachNode(checkNode);
    _shelf->ForEachNode(checkNode);
    return problems;
}
