/*
 * Locates data files, parses them and caches what is made from them. Load reads text through
 * ReadText, where definitions come before the disk, and keeps the parsed file in the process
 * cache. The private Cached serves both lifetimes and also notices things that contain themselves.
 * None of the shared maps is locked, so calls must not overlap between threads.
 */
#include "platform/data/Assets.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <tuple>

#include "platform/core/Strings.h"

namespace fs = std::filesystem;

namespace {

struct CacheEntry {
    /// Kept so that its identity is not given to another value.
    Data source;
    /// Empty while it is being made.
    std::shared_ptr<void> made;
};
using Cache = std::map<std::tuple<std::type_index, const void*, std::string>, CacheEntry>;

Cache processCache;
Cache sceneCache;
std::map<std::string, std::string> definitions;

/// The folder that holds data/ and baked/: the program's own in a build, share/bannermarch once installed.
const fs::path& Home() {
    static const fs::path kHome = [] {
        std::error_code ignored;
        const fs::path folder = fs::read_symlink("/proc/self/exe", ignored).parent_path();
        return fs::exists(folder / "data", ignored) ? folder : folder.parent_path() / "share/bannermarch";
    }();
    return kHome;
}

std::string ReadText(const std::string& name, const Data& asker) {
    if (const auto defined = definitions.find(name); defined != definitions.end()) return defined->second;
    const std::ifstream file(Assets::DataPath(name + ".yaml"));
    if (!file) asker.Fail(fmt::format("expected a file data/{}.yaml", name));
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

}  // namespace

std::string Assets::DataPath(std::string_view relative) {
    return Home() / "data" / relative;
}

std::string Assets::BakedPath(std::string_view relative) {
    return Home() / "baked" / relative;
}

bool Assets::Exists(const std::string& name) {
    // Definitions are looked up outside the cache, so a name defined after a remembered miss is
    // still found.
    return definitions.contains(name) || *Cached<bool>(name, [&] {
               std::error_code ignored;
               return std::make_shared<bool>(fs::exists(DataPath(name + ".yaml"), ignored));
           });
}

Data Assets::Load(const Data& name) {
    // For "units/list#a.b" the file is "units/list" and the keys are a, then b. Only the file part
    // forms the cache key, so all paths into one file share a single parse.
    const std::vector<std::string_view> parts = Split(name.Text(), "#");
    const std::string file(parts[0]);
    Data data = *Cached<Data>(Data::Scalar(file, true, name.Where()), [&] {
        return std::make_shared<Data>(Data::Parse(ReadText(file, name), "data/" + file + ".yaml"));
    });
    if (parts.size() == 1) return data;
    for (const std::string_view key : Split(parts[1], ".")) {
        if (!data.IsMap() || !data[key]) name.Fail(fmt::format("expected a key '{}' in data/{}.yaml", key, file));
        data = Data(data[key]);
    }
    return data;
}

bool Assets::WasRead(const std::string& name) {
    // This key must match the one that Cached builds for a named source: the type, no identity and
    // the text.
    return processCache.contains({typeid(Data), nullptr, name});
}

std::vector<std::string> Assets::List(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code ignored;
    // The error code makes a folder that cannot be opened give an empty list.
    for (fs::path file : fs::recursive_directory_iterator(DataPath(folder), ignored)) {
        if (file.extension() == ".yaml") names.push_back(file.lexically_relative(Home() / "data").replace_extension());
    }
    std::ranges::sort(names);
    return names;
}

std::shared_ptr<void> Assets::Cached(std::type_index type, const Data& source, Lifetime lifetime,
                                     const std::function<std::shared_ptr<void>()>& make) {
    Cache& cache = lifetime == Lifetime::Scene ? sceneCache : processCache;
    const bool named = source.IsScalar();
    // Names are keyed by their text and values written in place by their identity. The entry goes
    // in before `make` runs, so a nested request for the same key finds it empty and fails instead
    // of recursing. `make` may add other entries, since map iterators stay valid, but must not
    // return null.
    const auto [entry, isNew] =
        cache.try_emplace({type, named ? nullptr : source.Identity(), named ? source.Text() : ""}, source);
    if (!isNew) {
        if (!entry->second.made) source.Expected("something that does not contain itself");
        return entry->second.made;
    }
    try {
        return entry->second.made = make();
    } catch (...) {
        // A leftover empty entry would make the next request look like a cycle; without it, that
        // request tries again.
        cache.erase(entry);
        throw;
    }
}

void Assets::EndScene() {
    // This drops only the cache's own references; whoever still holds a shared pointer keeps the
    // object alive.
    sceneCache.clear();
}

void Assets::Define(const std::string& name, std::string yaml) {
    definitions[name] = std::move(yaml);
    // The file of that name may have been read before.
    processCache.erase({typeid(Data), nullptr, name});
}

void Assets::Forget() {
    // Without definitions nothing cached can stem from one, so the cache is kept.
    if (definitions.empty()) return;
    definitions.clear();
    processCache.clear();
}
