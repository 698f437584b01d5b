#pragma once

#include <array>
#include <concepts>
#include <limits>
#include <map>
#include <optional>
#include <span>
#include <utility>

#include "platform/core/Color.h"
#include "platform/core/Math.h"
#include "platform/core/Strings.h"
#include "platform/core/TypeName.h"
#include "platform/data/ClassInfo.h"

/// How a type is read from data and shown. A specialisation has
///
///     static void Read(T& value, const Data& data, Node* owner);
///     static Data Write(const T& value);
///
/// and, if T holds other values or references, any of
///
///     static Place Child(T& value, std::string_view key);
///     static void Remap(T& value, const CopyMap& copies);
///     static void Check(const T& value, Problems& problems);
template <class T>
struct Codec;

template <class T>
concept Described = requires {
    typename T::DescribedClass;
};

template <class T>
const ClassInfo& ClassOf();

template <class T>
T Decode(const Data& data, Node* owner = nullptr) {
    T value{};
    Codec<T>::Read(value, data, owner);
    return value;
}

template <class T>
Data Encode(const T& value) {
    return Codec<T>::Write(value);
}

template <class T>
inline constexpr TypeInfo kTypeInfo{
    typeid(T),
    [](void* value, const Data& data, Node* owner) { Codec<T>::Read(*static_cast<T*>(value), data, owner); },
    [](const void* value) { return Codec<T>::Write(*static_cast<const T*>(value)); },
    []([[maybe_unused]] void* value, [[maybe_unused]] std::string_view key) -> Place {
        if constexpr (requires { &Codec<T>::Child; }) return Codec<T>::Child(*static_cast<T*>(value), key);
        return {};
    },
    [](void* to, const void* from) { *static_cast<T*>(to) = *static_cast<const T*>(from); },
    []([[maybe_unused]] void* value, [[maybe_unused]] const CopyMap& copies) {
        if constexpr (requires { &Codec<T>::Remap; }) Codec<T>::Remap(*static_cast<T*>(value), copies);
    },
    []([[maybe_unused]] const void* value, [[maybe_unused]] Problems& problems) {
        if constexpr (requires { &Codec<T>::Check; }) Codec<T>::Check(*static_cast<const T*>(value), problems);
    }};

template <class T>
Place PlaceOf(T& value) {
    return {&value, &kTypeInfo<T>};
}

/// A value kept as it was written, for a class that reads it later or in its own way.
template <>
struct Codec<Data> {
    static void Read(Data& value, const Data& data, Node*) { value = data; }
    static Data Write(const Data& value) { return value; }
};

template <>
struct Codec<bool> {
    static void Read(bool& value, const Data& data, Node*) { value = data.Bool(); }
    static Data Write(bool value) { return value; }
};

template <std::integral T>
struct Codec<T> {
    static void Read(T& value, const Data& data, Node*) {
        if (!std::in_range<T>(data.Long())) data.Expected("a whole number in range");
        value = static_cast<T>(data.Long());
    }
    static Data Write(T value) { return static_cast<long>(value); }
};

template <std::floating_point T>
struct Codec<T> {
    static void Read(T& value, const Data& data, Node*) {
        if constexpr (std::same_as<T, float>) {
            value = data.Float();
        } else {
            value = data.Double();
        }
    }
    static Data Write(T value) { return value; }
};

template <>
struct Codec<std::string> {
    static void Read(std::string& value, const Data& data, Node*) { value = data.Text(); }
    static Data Write(const std::string& value) { return value; }
};

/// One number stands for all components; a Vec3 may leave out its z.
void ReadVector(std::span<float> components, const Data& data);
Data WriteVector(std::span<const float> components);

template <glm::length_t N>
struct Codec<glm::vec<N, float>> {
    static void Read(glm::vec<N, float>& value, const Data& data, Node*) { ReadVector({&value.x, N}, data); }
    static Data Write(const glm::vec<N, float>& value) { return WriteVector({&value.x, N}); }
};

/// Written as Euler angles.
template <>
struct Codec<Quat> {
    static void Read(Quat& value, const Data& data, Node*) { value = FromEuler(Decode<Vec3>(data)); }
    static Data Write(const Quat& value) { return Encode(ToEuler(value)); }
};

/// "#rrggbb", [r, g, b, a], or a name from theme/colors; "name/0.5" sets the alpha.
template <>
struct Codec<Color> {
    static void Read(Color& value, const Data& data, Node*);
    static Data Write(const Color& value) { return WriteVector(std::array{value.r, value.g, value.b, value.a}); }
};

/// Case and hyphens do not matter, so "top-left" is TopLeft. The value's number is accepted too.
int ReadEnumerator(std::span<const std::string_view> names, const Data& data);

/// The names of an enumeration's values from 0 to 39; empty where there is none.
template <class Enum>
inline constexpr auto kEnumeratorNames = []<int... Values>(std::integer_sequence<int, Values...>) {
    return std::array{EnumeratorName<static_cast<Enum>(Values)>()...};
}
(std::make_integer_sequence<int, 40>());

template <class Enum>
std::string_view NameOf(Enum value) {
    const auto index = static_cast<size_t>(value);
    return index < kEnumeratorNames<Enum>.size() ? kEnumeratorNames<Enum>[index] : "";
}

template <class T>
requires std::is_enum_v<T>
struct Codec<T> {
    static void Read(T& value, const Data& data, Node*) {
        value = static_cast<T>(ReadEnumerator(kEnumeratorNames<T>, data));
    }
    static Data Write(T value) { return NameOf(value).empty() ? Data(static_cast<int>(value)) : Data(NameOf(value)); }
};

template <Described T>
struct Codec<T> {
    static void Read(T& value, const Data& data, Node* owner) { ClassOf<T>().Read(&value, data, owner); }
    static Data Write(const T& value) { return ClassOf<T>().Write(&value); }
    static Place Child(T& value, std::string_view key) { return ClassOf<T>().Child(&value, key); }
    static void Remap(T& value, const CopyMap& copies) { ClassOf<T>().Remap(&value, copies); }
    static void Check(const T& value, Problems& problems) { ClassOf<T>().Check(&value, problems); }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(std::optional<T>& value, const Data& data, Node* owner) {
        value = data ? std::optional(Decode<T>(data, owner)) : std::nullopt;
    }
    static Data Write(const std::optional<T>& value) { return value ? Encode(*value) : Data(); }
    static Place Child(std::optional<T>& value, std::string_view key) {
        return value ? PlaceOf(*value).Child(key) : Place{};
    }
};

/// What vectors and arrays have in common.
template <class List, class T = typename List::value_type>
struct ListCodec {
    static Data Write(const List& list) {
        std::vector<Data> items;
        for (const auto& item : list) items.push_back(Encode<T>(item));
        return Data::List(std::move(items));
    }
    // A list of truth values has no elements to point to.
    static constexpr bool kHasElements = !std::same_as<T, bool>;

    static Place Child([[maybe_unused]] List& list, std::string_view key) {
        [[maybe_unused]] const auto index = ParseNumber<size_t>(key);
        if constexpr (kHasElements) {
            if (index && *index < list.size()) return PlaceOf(list[*index]);
        }
        return {};
    }
    static void Remap([[maybe_unused]] List& list, [[maybe_unused]] const CopyMap& copies) {
        if constexpr (kHasElements) {
            for (T& item : list) kTypeInfo<T>.remap(&item, copies);
        }
    }
    static void Check(const List& list, Problems& problems) {
        for (const T& item : list) kTypeInfo<T>.check(&item, problems);
    }
};

/// Turns "Slots/*" into the list of the paths of that node's children; any other value stays as it is.
Data ExpandChildren(const Data& data, Node* owner);

template <class T>
struct Codec<std::vector<T>> : ListCodec<std::vector<T>> {
    static void Read(std::vector<T>& list, const Data& data, Node* owner) {
        const Data items = ExpandChildren(data, owner);
        list.clear();
        for (const Data& item : items.Items()) list.push_back(Decode<T>(item, owner));
    }
};

template <class T, size_t N>
struct Codec<std::array<T, N>> : ListCodec<std::array<T, N>> {
    static void Read(std::array<T, N>& list, const Data& data, Node* owner) {
        const Data items = ExpandChildren(data, owner);
        if (items.Items().size() != N) data.Fail("expected a list of " + std::to_string(N));
        for (size_t i = 0; i < N; ++i) list[i] = Decode<T>(items.Items()[i], owner);
    }
};

template <class Key, class T, class Order>
struct Codec<std::map<Key, T, Order>> {
    using Map = std::map<Key, T, Order>;

    static void Read(Map& map, const Data& data, Node* owner) {
        map.clear();
        for (const auto& [key, value] : data.Entries()) map[Decode<Key>(key)] = Decode<T>(value, owner);
    }
    static Data Write(const Map& map) {
        std::vector<Data::Entry> entries;
        for (const auto& [key, value] : map) entries.push_back({Encode(key), Encode(value)});
        return Data::Map(std::move(entries));
    }
    static Place Child(Map& map, std::string_view name) {
        for (auto& [key, value] : map) {
            if (Encode(key).Text() == name) return PlaceOf(value);
        }
        return {};
    }
    static void Remap(Map& map, const CopyMap& copies) {
        for (auto& [key, value] : map) kTypeInfo<T>.remap(&value, copies);
    }
    static void Check(const Map& map, Problems& problems) {
        for (const auto& [key, value] : map) kTypeInfo<T>.check(&value, problems);
    }
};
