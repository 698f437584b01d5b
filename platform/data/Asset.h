#pragma once

#include <memory>
#include <string>

#include "platform/data/Assets.h"
#include "platform/data/Codec.h"

/// A shared reference to something loaded once. In data it is a name, or the thing itself written in place.
///
/// T is either a described record, read from the data file of that name, or has
/// `static std::shared_ptr<T> Load(const Data& source)`. A T that the game changes declares
/// `static constexpr bool kPerScene = true`, so that each scene starts with a fresh one.
template <class T>
class Asset {
public:
    Asset() = default;
    explicit Asset(const Data& source) : _source(source) {
        if (!source) return;
        constexpr bool kPerScene = requires {
            T::kPerScene;
        };
        _shared = Assets::Cached<T>(
            source, [&] { return Make(source); }, kPerScene ? Assets::Lifetime::Scene : Assets::Lifetime::Process);
    }

    T* Get() const { return _shared.get(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!_shared) throw std::logic_error(std::string(TypeName<T>()) + " is not set");
        return *_shared;
    }
    explicit operator bool() const { return _shared != nullptr; }
    bool operator==(const Asset& other) const { return _shared == other._shared; }

    /// Empty for one written in place.
    std::string Name() const { return _source.IsScalar() ? _source.Text() : ""; }
    const Data& Source() const { return _source; }

private:
    static std::shared_ptr<T> Make(const Data& source) {
        if constexpr (requires { T::Load(source); }) {
            return T::Load(source);
        } else {
            return std::make_shared<T>(Decode<T>(source.IsScalar() ? Assets::Load(source) : source));
        }
    }

    Data _source;
    std::shared_ptr<T> _shared;
};

template <class T>
struct Codec<Asset<T>> {
    static void Read(Asset<T>& asset, const Data& data, Node*) { asset = Asset<T>(data); }
    static Data Write(const Asset<T>& asset) { return asset.Source(); }
    static Place Child(Asset<T>& asset, std::string_view key) {
        if constexpr (Described<T>) {
            if (asset) return PlaceOf(*asset).Child(key);
        }
        return {};
    }
};
