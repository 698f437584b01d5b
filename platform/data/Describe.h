#pragma once

#include <tuple>

#include "platform/data/Codec.h"
#include "platform/data/ForEach.h"

/// Names, once, what data, animation, calls by name and the play-test tool may reach in a class. It stands in the
/// public part and takes any of these, in any number:
///
///     BASE(Parent)      what a described base class names
///     FIELDS(a, b)      authored: read from data and copied with a template
///     STATE(c, _d)      run-time state, only to be looked at
///     METHODS(E, F)     bindable; not overloaded, and with parameters that data can spell
///
/// A component also needs `REGISTER(Class)` in its source file. That is where the description is compiled, so a header
/// pays nothing for it and may declare the classes that its fields refer to without including them.
#define DESCRIBE(Class, ...)                                        \
    using DescribedClass = Class;                                   \
    template <class Description>                                    \
    static void Describe([[maybe_unused]] Description& described) { \
        __VA_ARGS__;                                                \
    }

#define BASE(Parent) Parent::Describe(described)
#define FIELDS(...) (described FOR_EACH(DESCRIBE_FIELD, __VA_ARGS__))
#define STATE(...) (described FOR_EACH(DESCRIBE_STATE, __VA_ARGS__))
#define METHODS(...) (described FOR_EACH(DESCRIBE_METHOD, __VA_ARGS__))

#define DESCRIBE_FIELD(name) .template Field<&DescribedClass::name>(#name, true)
#define DESCRIBE_STATE(name) .template Field<&DescribedClass::name>(#name, false)
#define DESCRIBE_METHOD(name) .template Method<&DescribedClass::name>(#name)

/// Collects the description of T.
template <class T>
class Describer {
public:
    explicit Describer(ClassInfo& info) : _info(info) {}

    template <auto Member>
    Describer& Field(std::string_view name, bool authored) {
        using Type = std::remove_reference_t<decltype(std::declval<T&>().*Member)>;
        _info.fields.push_back({name, authored, &kTypeInfo<Type>,
                                [](void* object) -> void* { return &(static_cast<T*>(object)->*Member); }});
        return *this;
    }

    template <auto Member>
    Describer& Method(std::string_view name) {
        using Parameters = decltype(ParametersOf(Member));
        _info.methods.push_back({name, std::tuple_size_v<Parameters>, &Invoke<Member, Parameters>});
        return *this;
    }

private:
    template <class Result, class Owner, class... Args>
    static std::tuple<std::decay_t<Args>...> ParametersOf(Result (Owner::*)(Args...));
    template <class Result, class Owner, class... Args>
    static std::tuple<std::decay_t<Args>...> ParametersOf(Result (Owner::*)(Args...) const);

    template <auto Member, class Parameters>
    static Data Invoke(void* object, std::span<const Data> arguments, Node* caller) {
        const auto call = [&](auto&... values) -> Data {
            [[maybe_unused]] size_t next = 0;
            (PlaceOf(values).Read(arguments[next++], caller), ...);
            if (!object) return {};
            T& self = *static_cast<T*>(object);
            if constexpr (std::is_void_v<decltype((self.*Member)(values...))>) {
                (self.*Member)(values...);
                return {};
            } else {
                return Encode((self.*Member)(values...));
            }
        };
        Parameters values;
        return std::apply(call, values);
    }

    ClassInfo& _info;
};

template <class T>
ClassInfo MakeClassInfo() {
    ClassInfo info{TypeName<T>()};
    Describer<T> describer(info);
    T::Describe(describer);
    return info;
}

template <class T>
const ClassInfo& ClassOf() {
    static const ClassInfo kInfo = MakeClassInfo<T>();
    return kInfo;
}
