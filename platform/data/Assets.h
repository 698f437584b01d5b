#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/data/Data.h"

/// Finds the authored and baked files, and keeps what was made from them so that nothing is read twice. A data file's
/// name is its path below data/ without ".yaml".
class Assets {
public:
    /// How long a cached thing is kept. What the game may change must not outlive its scene.
    enum class Lifetime { Process, Scene };

    static std::string DataPath(std::string_view relative);
    static std::string BakedPath(std::string_view relative);

    static bool Exists(const std::string& name);
    /// The contents of a data file. "name#key.key" gives a value inside it.
    static Data Load(const Data& name);
    /// Whether anything has asked for that file yet.
    static bool WasRead(const std::string& name);
    /// The names of the data files in a folder and below it, sorted.
    static std::vector<std::string> List(const std::string& folder);

    /// The one T made from `source`: a name, or a value written in place.
    template <class T, class Make>
    static std::shared_ptr<T> Cached(const Data& source, Make make, Lifetime lifetime = Lifetime::Process) {
        return std::static_pointer_cast<T>(
            Cached(typeid(T), source, lifetime, [&]() -> std::shared_ptr<void> { return make(); }));
    }
    static void EndScene();

    /// Gives a name the contents of a file that is not on disk, until Forget.
    static void Define(const std::string& name, std::string yaml);
    /// Drops the definitions, and whatever may have been made from them.
    static void Forget();

private:
    static std::shared_ptr<void> Cached(std::type_index type, const Data& source, Lifetime lifetime,
                                        const std::function<std::shared_ptr<void>()>& make);
};
