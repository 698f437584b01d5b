/*
 * Loads the game's data in several ways and gathers the complaints as a sorted set of texts.
 * Without words it starts the game, builds the unused templates and models in the live scene,
 * closes the game and then loads what is still unread; with words it checks just the files named.
 * The steps run inside Attempt, which turns an exception into a problem so that the next step
 * still gets its turn.
 */
#include "platform/data/Assets.h"
#include "tools/playtest/Inspect.h"
#include "tools/playtest/Playtest.h"
#include "tools/playtest/runs/Run.h"

namespace {

/// Checks the game with everything it uses, in place, and then each file that nothing has used.
class DataCheck {
public:
    explicit DataCheck(const PlaytestOptions& options) : _game(options) {}

    void CheckEverything() {
        // Without a started game there is no scene to check, so a failure here ends the whole
        // check with that one problem.
        if (!Attempt([&] { _game.Start(); })) return;
        Attempt([&] { CheckGameAndSpareTemplates(); });
        _game.Close();
        // Scenes go before the last sweep, so that whatever they read while loading is passed over
        // there.
        ForEachUnread("scenes", [&](const std::string& name) { CheckAlone(name); });
        ForEachUnread("", [](const std::string& name) { Assets::Load(name); });
    }

    void CheckAlone(const std::string& file) {
        Attempt([&] {
            // Declared before the scene, so that it is destroyed after it.
            const SimulatedDevice device;
            Scene scene;
            scene.LoadDormant(SceneSource(file));
            Add(scene.Check());
        });
    }

    Json Report() {
        // Errors that the game collected without throwing join the others only here, so this comes
        // after all the checks.
        Add(_game.TakeErrors());
        return {{"problems", _problems}};
    }

private:
    void CheckGameAndSpareTemplates() {
        Scene& scene = _game.GetScene();
        for (const char* folder : {"templates", "models"}) {
            ForEachUnread(folder, [&](const std::string& name) {
                // A template with a parameter that has no value cannot be built on its own, so it
                // is not tried.
                if (!NeedsArguments(name)) scene.Prototype(name);
            });
        }
        Add(scene.Check());
    }

    static bool NeedsArguments(const std::string& name) {
        const Data parameters = Assets::Load(name)["params"];
        return std::ranges::any_of(parameters.Entries(), [](const Data::Entry& entry) { return !entry.value; });
    }

    /// Files nearer the top come first, since they are the ones that use the others.
    void ForEachUnread(const std::string& folder, const std::function<void(const std::string&)>& check) {
        std::vector<std::string> names = Assets::List(folder);
        // Depth is the number of slashes: "scenes/a" counts one and "scenes/b/c" two. The stable
        // sort keeps the listed order among equals.
        std::ranges::stable_sort(names, {}, [](const std::string& name) { return std::ranges::count(name, '/'); });
        for (const std::string& name : names) {
            ShowProgress(name);
            // Asked just before each check and not when the list is made, since checking an
            // earlier file may have read this one.
            if (!Assets::WasRead(name)) Attempt([&] { check(name); });
        }
    }

    bool Attempt(const std::function<void()>& step) {
        try {
            step();
            return true;
        } catch (const std::exception& error) {
            _problems.insert(error.what());
            return false;
        }
    }

    void Add(const Problems& problems) { _problems.insert(problems.begin(), problems.end()); }

    Playtest _game;
    std::set<std::string> _problems;
};

}  // namespace

Json RunCheckData(const RunRequest& request) {
    DataCheck check(request.options);
    if (request.words.empty()) check.CheckEverything();
    for (const std::string& file : request.words) check.CheckAlone(file);
    return check.Report();
}
