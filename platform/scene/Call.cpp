/*
 * Reads a call written as text, such as `Hud>Timer.Start(1.5)`, and carries it out on a node or on
 * one of its components. Construction settles the path, class, method and arguments, while the
 * target is looked up anew each time the call is made or checked. A null `_type` means that the
 * method belongs to the node itself. Problems are reported against the text the call came from.
 */
#include "platform/scene/Call.h"

#include "platform/scene/Scene.h"

namespace {

const ClassInfo& NodeMethods() {
    static const ClassInfo kInfo = [] {
        ClassInfo info{"Node"};
        Describer<Node>(info).Method<&Node::SetActive>("SetActive").Method<&Node::Destroy>("Destroy");
        return info;
    }();
    return kInfo;
}

std::vector<Data> ParseArguments(std::string_view list, const Data& where) {
    // A lone whole number needs no parsing as a list. Anything else is wrapped, so `1, 2` is read
    // as `[1, 2]`, and empty brackets give no arguments.
    if (const auto number = ParseNumber<int>(list)) return {*number};
    try {
        return Data::Parse(fmt::format("[{}]", list)).Items();
    } catch (const DataError&) {
        where.Expected("arguments separated by commas");
    }
}

}  // namespace

Call::Call(const Data& text) : _source(text) {
    std::string_view head = Trim(text.Text());
    // The arguments come off first, so that a '>' or a '.' inside them is not taken for a
    // separator. The path goes next, which lets it contain dots as well.
    if (const size_t open = head.find('('); open != std::string_view::npos) {
        if (!head.ends_with(')')) text.Expected("a closing bracket (put a call with commas in quotes)");
        _arguments = ParseArguments(head.substr(open + 1, head.size() - open - 2), text);
        head = head.substr(0, open);
    }
    if (const size_t arrow = head.find('>'); arrow != std::string_view::npos) {
        _path = Trim(head.substr(0, arrow));
        head = Trim(head.substr(arrow + 1));
    }
    const size_t dot = head.find('.');
    if (dot == std::string_view::npos) text.Expected("a call such as Class.Method(1)");
    const std::string className(head.substr(0, dot));
    if (className != NodeMethods().name) _type = &ClassInfo::Named(Data::Scalar(className, true, text.Where()));
    FindMethod(head.substr(dot + 1));
}

Call::Call(const ClassInfo& type, std::string_view method, std::vector<Data> arguments)
    : _type(&type), _arguments(std::move(arguments)) {
    // The type and arguments have to be in place by now, because FindMethod searches the one and
    // counts the other.
    FindMethod(method);
}

void Call::FindMethod(std::string_view name) {
    const ClassInfo& type = _type ? *_type : NodeMethods();
    _method = type.FindMethod(name);
    if (!_method) _source.Fail(fmt::format("expected a described method of {}, found '{}'", type.name, name));
    // One argument may be missing, as the value sent with the call can fill it: a method of three
    // parameters accepts two written arguments but not one.
    if (_arguments.size() + 1 < _method->parameterCount) {
        _source.Fail(fmt::format("expected {} arguments for {}", _method->parameterCount, name));
    }
}

Node& Call::TargetNode(Node& caller) const {
    Node* target = caller.Find(_path);
    if (!target) _source.Fail(fmt::format("expected a node at '{}', from '{}'", _path, caller.Path()));
    return *target;
}

// Gives null instead of failing, so that ToString can use it too. A path limits the search to that
// one node; without one, the caller and then its ancestors are tried, nearest first.
Component* Call::NearTarget(const Node& caller) const {
    if (!_path.empty()) {
        const Node* target = caller.Find(_path);
        return target ? target->Get(*_type) : nullptr;
    }
    for (const Node* node = &caller; node; node = node->Parent()) {
        if (Component* found = node->Get(*_type)) return found;
    }
    return nullptr;
}

Component& Call::Target(Node& caller) const {
    Component* target = NearTarget(caller);
    // The search of the whole scene is only for calls without a path; a path that leads nowhere is
    // an error.
    if (!target && _path.empty()) target = Scene::Current().FindFirst(*_type);
    if (!target) _source.Fail(fmt::format("expected a {} to take the call {}", _type->name, ToString()));
    return *target;
}

Data Call::Invoke(Node& caller, const Data& sent) const {
    if (_type) return InvokeOn(Target(caller), caller, sent);
    // A node's method gets the sent value only when no arguments are written, whereas InvokeOn
    // adds it after the written ones.
    return _method->invoke(&TargetNode(caller), _arguments.empty() ? std::span(&sent, 1) : _arguments, &caller);
}

Data Call::InvokeOn(Component& target, Node& caller, const Data& sent) const {
    std::vector<Data> arguments = _arguments;
    arguments.push_back(sent);
    return _method->invoke(_type->cast(&target), arguments, &caller);
}

void Call::Check(Node& caller) const {
    if (_type) {
        Target(caller);
    } else {
        TargetNode(caller);
    }
    // Here the last value arrives only with a real call, so there is no full set of arguments to
    // try.
    if (_arguments.size() < _method->parameterCount) return;
    try {
        _method->invoke(nullptr, _arguments, &caller);
    } catch (const DataError& error) {
        _source.Fail(error.what());
    }
}

std::string Call::ToString(const Node* caller) const {
    if (!_method) return "";
    // With a caller, the name shown is the class of the component found near it, which may be more
    // specific than the one written.
    const Component* target = _type && caller ? NearTarget(*caller) : nullptr;
    const ClassInfo& type = target ? target->Class() : _type ? *_type : NodeMethods();
    std::string name = fmt::format("{}.{}", type.name, _method->name);
    if (_arguments.empty()) return name;
    std::vector<std::string> arguments;
    for (const Data& argument : _arguments) arguments.push_back(argument.ToJson());
    return fmt::format("{}({})", name, fmt::join(arguments, ", "));
}
