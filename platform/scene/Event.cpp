/*
 * Holds what an event sets off and runs it in the order it was added: calls from data, methods
 * bound in code and plain functions. A binding from data has a caller but no target, so the Call
 * looks for its target at each Invoke; one from code carries a handle to the target.
 */
#include "platform/scene/Event.h"

#include "platform/scene/Scene.h"

void Event::Invoke(const Data& sent) const {
    // A copy, since a call may bind this event anew.
    for (const Binding& binding : std::vector(_bindings)) {
        if (!binding.caller) continue;
        Guarded([&] {
            if (binding.listener) {
                binding.listener(sent);
            } else if (binding.target) {
                binding.call->InvokeOn(*binding.target, *binding.caller, sent);
            } else {
                binding.call->Invoke(*binding.caller, sent);
            }
        });
    }
}

void Event::Bind(Component& target, std::string_view method, std::vector<Data> arguments) {
    _bindings.push_back({target.node, &target, std::make_shared<Call>(target.Class(), method, std::move(arguments))});
}

void Event::Listen(Component& owner, std::function<void(const Data&)> listener) {
    _bindings.push_back({owner.node, &owner, nullptr, std::move(listener)});
}

std::vector<std::string> Event::Calls() const {
    std::vector<std::string> calls;
    for (const Binding& binding : _bindings) {
        // Functions have no call and are left out, so what Write stores, which is built from this
        // list, does not include them.
        if (binding.call && binding.caller) calls.push_back(binding.call->ToString(binding.caller));
    }
    return calls;
}

void Codec<Event>::Read(Event& event, const Data& data, Node* owner) {
    event.Clear();
    // The lambda is handed itself so that it can recurse: nested lists come out flat and in order,
    // [A, [B, C]] as A, B, C.
    const auto add = [&](const auto& self, const Data& calls) -> void {
        if (calls.IsScalar()) {
            event._bindings.push_back(
                {owner ? owner : &Scene::Current().Root(), nullptr, std::make_shared<Call>(calls)});
        } else {
            for (const Data& item : calls.Items()) self(self, item);
        }
    };
    add(add, data);
}

void Codec<Event>::Remap(Event& event, const CopyMap& copies) {
    // A function cannot be pointed at the copy; whoever added it does so again there.
    std::erase_if(event._bindings, [](const Event::Binding& binding) { return binding.listener != nullptr; });
    for (Event::Binding& binding : event._bindings) {
        // Handles into the copied tree move to the copies; those that point outside it keep their
        // target.
        binding.caller = copies.Map<Node>(binding.caller);
        binding.target = copies.Map<Component>(binding.target);
    }
}

void Codec<Event>::Check(const Event& event, Problems& problems) {
    for (const Event::Binding& binding : event._bindings) {
        // A binding with a target came from Bind, which already picked the component, so just the
        // calls from data need their target looked up.
        if (!binding.call || binding.target || !binding.caller) continue;
        try {
            binding.call->Check(*binding.caller);
        } catch (const DataError& error) {
            // Only a DataError becomes a problem here; other exceptions go on to whoever asked for
            // the check.
            problems.emplace_back(error.what());
        }
    }
}
