#pragma once

#include <functional>

#include "platform/scene/Call.h"

/// What happens when a button is tapped or a timer runs out. In data it is one Call or a list of them.
class Event {
public:
    /// Makes the calls in order. `sent` is the value of the moment, such as a slider's position.
    void Invoke(const Data& sent = {}) const;

    /// Adds a call of a described method from code: `onClick.Bind(*this, "Buy", {index})`.
    void Bind(Component& target, std::string_view method, std::vector<Data> arguments = {});
    /// Adds a function, called for as long as `owner` exists. Unlike a binding it has no name that a tool could show.
    void Listen(Component& owner, std::function<void(const Data& sent)> listener);
    void Clear() { _bindings.clear(); }
    bool IsEmpty() const { return _bindings.empty(); }

    /// The bound calls, as Call::ToString spells them.
    std::vector<std::string> Calls() const;

private:
    friend struct Codec<Event>;

    struct Binding {
        /// The node whose data holds the call, or that of the target.
        Handle<Node> caller;
        /// Set when bound from code.
        Handle<Component> target;
        std::shared_ptr<const Call> call;
        std::function<void(const Data&)> listener;
    };

    std::vector<Binding> _bindings;
};

template <>
struct Codec<Event> {
    static void Read(Event& event, const Data& data, Node* owner);
    static Data Write(const Event& event) { return Encode(event.Calls()); }
    static void Remap(Event& event, const CopyMap& copies);
    static void Check(const Event& event, Problems& problems);
};
