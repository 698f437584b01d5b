#pragma once

#include "platform/scene/Component.h"

Node& LoadPrototype(const Data& source);

/// A tree to make copies of, with a T on its top node. In data it is a template's name, or a node written in place such
/// as `{use: level/enemy, with: {speed: 3}}`. Its authored fields can be read through `->`.
template <class T = Node>
class Template {
public:
    Template() = default;
    explicit Template(const Data& source) : _source(source) {
        if (!source) return;
        Node& top = LoadPrototype(source);
        if constexpr (!std::same_as<T, Node>) {
            if (!top.Get<T>()) source.Expected(fmt::format("a template with a {}", TypeName<T>()));
        }
        _top = &top;
    }

    /// A copy under `parent`, with the template's own local pose.
    T& Make(Node& parent) const { return Of(_top->Copy(parent)); }
    /// A copy at a pose in the world. With no parent it goes to the top of the scene.
    T& Make(Vec3 position, const Quat& rotation = {1, 0, 0, 0}, Node* parent = nullptr) const {
        return Of(_top->Copy(position, rotation, parent));
    }

    const T* operator->() const { return &**this; }
    const T& operator*() const { return Of(*_top); }
    explicit operator bool() const { return _top != nullptr; }
    bool operator==(const Template& other) const { return _top.Get() == other._top.Get(); }

private:
    friend struct Codec<Template>;

    static T& Of(Node& top) {
        if constexpr (std::same_as<T, Node>) {
            return top;
        } else {
            return top.Require<T>();
        }
    }

    Data _source;
    Handle<Node> _top;
};

template <class T>
struct Codec<Template<T>> {
    static void Read(Template<T>& value, const Data& data, Node*) { value = Template<T>(data); }
    static Data Write(const Template<T>& value) { return value._source; }
    static Place Child(Template<T>& value, std::string_view key) {
        T* top = value ? &Template<T>::Of(*value._top) : nullptr;
        return Codec<T*>::Child(top, key);
    }
};
