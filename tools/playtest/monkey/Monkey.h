#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/core/RandomSource.h"
#include "tools/playtest/Json.h"
#include "tools/playtest/monkey/Invariants.h"

class Coverage;
class Playtest;

/// Plays a started game at random and notes what goes wrong. Chance alone would seldom merge two guards or see a level
/// to its end, so some of its habits have a purpose.
class Monkey {
public:
    Monkey(Playtest& game, Coverage& coverage);

    /// Told of each action before it is taken. Nearly all are commands of the play-test tool.
    std::function<void(const std::string& action)> beforeAction;

    /// Takes exactly that many actions, and returns each problem once, with the action that first showed it.
    std::vector<std::string> Play(int actions);

private:
    struct Habit;
    struct Tired {};

    void FollowAHabit();

    // Habits for anywhere.
    void TapAControl();
    void HammerAControl();
    void TapNeighbours();
    void DragAControl();
    void TapAnywhere();
    void DragAnywhere();
    void TurnTheWheel();
    void PressAKey();
    void Write();
    void Linger();
    void Sleep();
    void Restart();
    void FindTheWayHome();

    // Habits for some places.
    void SetOut();
    void March();
    void TrainTwoGuards();
    void MergeGuards();
    void PlayWell();

    /// Waits for some, if there are none.
    Json Controls();
    void Press(const Json& controls, size_t index);
    bool TryPress(const std::string& call);
    void DragBetween(const Json& controls);
    size_t ChooseControl(const Json& controls);
    std::string Anywhere();
    size_t Below(size_t limit) { return _random.Int(0, static_cast<int>(limit)); }
    size_t Weighted(const std::vector<float>& weights);
    template <class List>
    auto Pick(const List& list) -> decltype(list[0]) {
        return list[Below(std::size(list))];
    }

    void Do(const std::string& command);
    void Do(const std::string& action, const std::function<void()>& take);
    void Report(const std::string& problem);
    bool IsWholeGame() const;

    Playtest& _game;
    Coverage& _coverage;
    RandomSource _random;
    Invariants _invariants;
    int _limit = 0;
    int _done = 0;
    std::string _lastAction;
    std::set<std::string> _seen;
    std::vector<std::string> _problems;
};
