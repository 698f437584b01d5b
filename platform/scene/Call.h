#pragma once

#include "platform/scene/Component.h"

/// A call of a described method, as data spells it: `Class.Method` or `Class.Method(1, text)`.
///
/// It goes to the nearest component of that class on the caller or above it, or else to the scene's first. A path in
/// front names the node instead: `Window/Claim > Timer.StartTimer`. `Node.SetActive(false)` and `Node.Destroy` act on
/// the node itself. An argument for a node or component is a path from the caller, "." being the caller.
class Call {
public:
    Call() = default;
    /// A DataError if the class or the method does not exist.
    explicit Call(const Data& text);
    Call(const ClassInfo& type, std::string_view method, std::vector<Data> arguments);

    /// `sent` fills a parameter that the call's own arguments leave open. Gives what the method returns, and throws
    /// when there is nothing to call.
    Data Invoke(Node& caller, const Data& sent = {}) const;
    Data InvokeOn(Component& target, Node& caller, const Data& sent = {}) const;
    /// Throws when the target is missing or an argument does not fit.
    void Check(Node& caller) const;

    /// Arguments are spelled as JSON. With a caller, a base class gives way to the class of the target.
    std::string ToString(const Node* caller = nullptr) const;

private:
    void FindMethod(std::string_view name);
    Node& TargetNode(Node& caller) const;
    Component* NearTarget(const Node& caller) const;
    Component& Target(Node& caller) const;

    Data _source;
    std::string _path;
    /// Nothing for a call on the node itself.
    const ClassInfo* _type = nullptr;
    const MethodInfo* _method = nullptr;
    std::vector<Data> _arguments;
};

template <>
struct Codec<Call> {
    static void Read(Call& call, const Data& data, Node*) { call = Call(data); }
    static Data Write(const Call& call) { return call.ToString(); }
};
