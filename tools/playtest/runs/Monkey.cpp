/*
 * Drives a game with random text commands and reports each distinct problem with the command that
 * showed it first. Play repeats one cycle: Choose draws a habit by weight, the habit builds a
 * command, the game executes it, and then the game's errors and the broken invariants are
 * collected. All chance comes from one generator seeded by the options, so adding, dropping or
 * reordering a draw changes the rest of a run with the same seed.
 */
#include <fmt/format.h>

#include <random>

#include "tools/playtest/Playtest.h"
#include "tools/playtest/runs/Invariants.h"
#include "tools/playtest/runs/Run.h"

namespace {

constexpr double kHour = 3600;
// In seconds, from one second up to 400 days.
constexpr double kAbsences[] = {1, 90, kHour, 5 * kHour, 26 * kHour, 400 * 24 * kHour};
constexpr double kWaits[] = {0.1, 0.3, 0.6, 1, 3, 10};
constexpr const char* kKeys[] = {"Escape", "A", "D", "Return", "Backspace"};
constexpr const char* kWritings[] = {"Ada", "<b>&\"'", "Жанна 名前",
                                     "<color=", "a name far too long for any field at all"};

/// Plays at random. Its actions are commands, so that a problem can tell what led to it.
class Monkey {
public:
    explicit Monkey(const PlaytestOptions& options) : _game(options), _random(options.seed) {}

    Json Play(int actions) {
        _game.Start();
        for (; _done < actions; ++_done) {
            ShowProgress(fmt::format("{} of {}", _done + 1, actions));
            // No habit is tried on a game that has quit; starting it again counts as an action
            // too.
            const std::string command = _game.HasQuit() ? "restart" : Choose();
            try {
                _game.Execute(command);
            } catch (const PlaytestError& error) {
                Report(error.what(), command);
            }
            // Collected after a failed command as well, so that its errors are not blamed on the
            // next one.
            for (const std::string& error : _game.TakeErrors()) Report(error, command);
            for (const std::string& broken : BrokenInvariants(_game)) Report(broken, command);
            _game.TakeLog();
        }
        return {{"actions", _done}, {"problems", _problems}};
    }

private:
    struct Habit {
        int weight;
        std::string (*command)(Monkey&);
    };

    std::string Choose() {
        // The weights add up to 1000, so each one is a chance in thousandths: 560 taps on a
        // control against 3 restarts. Changing one shifts the share of all the others.
        static const Habit kHabits[] = {
            {560, [](Monkey& m) { return m.TapAControl(); }},
            {100, [](Monkey& m) { return "tap " + m.Anywhere(); }},
            {80, [](Monkey& m) { return "drag " + m.TwoPlaces(); }},
            {15, [](Monkey& m) { return fmt::format("wheel {} -3", m.Anywhere()); }},
            {40, [](Monkey& m) { return fmt::format("key {}", m.Pick(kKeys)); }},
            {10, [](Monkey& m) { return fmt::format("type {}", m.Pick(kWritings)); }},
            {180, [](Monkey& m) { return fmt::format("wait {}", m.Pick(kWaits)); }},
            {12, [](Monkey& m) { return fmt::format("suspend {}", m.Pick(kAbsences)); }},
            {3, [](Monkey& m) { return fmt::format("restart {}", m.Pick(kAbsences)); }},
        };
        std::vector<int> weights;
        for (const Habit& habit : kHabits) weights.push_back(habit.weight);
        // The distribution returns a position in `weights`, which is used as a position in
        // kHabits, so the two must keep the same order and length.
        return kHabits[std::discrete_distribution<>(weights.begin(), weights.end())(_random)].command(*this);
    }

    std::string TapAControl() {
        const Json controls = _game.Execute("controls");
        // Below(0) would divide by zero, so an empty screen is given a second to change.
        if (controls.empty()) return "wait 1";
        const size_t index = Below(controls.size());
        // The path goes along with the index, so that a reported command tells which control was
        // meant.
        return fmt::format("pick {} {}", index, controls[index].at("path").get<std::string>());
    }

    std::string Anywhere() {
        // Drawn in a statement of its own, because C++ leaves the order of evaluating arguments
        // open. Two draws in one call could swap x and y between compilers.
        const size_t x = Below(_game.options.size.x);
        return fmt::format("{} {}", x, Below(_game.options.size.y));
    }

    std::string TwoPlaces() {
        const std::string from = Anywhere();
        return from + " " + Anywhere();
    }

    template <class List>
    auto Pick(const List& list) -> decltype(list[0]) {
        return list[Below(std::size(list))];
    }

    // Gives 0 to limit - 1, so a width of 1080 yields 0 to 1079. The limit must not be zero.
    size_t Below(size_t limit) { return _random() % limit; }

    void Report(const std::string& problem, const std::string& command) {
        // Only the text of the problem is compared. The same problem after another command is
        // dropped, so the first command is the one that is kept.
        if (!_seen.insert(problem).second) return;
        // The count goes up after the action is over, hence the one added: the first action is
        // reported as 1.
        _problems.push_back(fmt::format("action {} ({}): {}", _done + 1, command, problem));
    }

    Playtest _game;
    std::mt19937 _random;
    int _done = 0;
    std::set<std::string> _seen;
    std::vector<std::string> _problems;
};

}  // namespace

Json RunMonkey(const RunRequest& request) {
    return Monkey(request.options).Play(request.actions);
}
