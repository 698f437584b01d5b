#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "tools/playtest/campaign/LevelScreen.h"

class Diary;

/// Builds the escort of one run: hires, levels and merges, and spends about as much on the melee guards as on the
/// ranged ones.
class Recruiter {
public:
    Recruiter(Person& person, Diary& diary);

    int Spent() const { return _wings[0].spent + _wings[1].spent; }
    /// Whether the last look found nothing left to buy.
    bool IsDone() const { return _wings[0].isFull && _wings[1].isFull; }
    /// Makes the next purchase, unless the coins are short of the price he last saw for it.
    bool Improve();
    /// Drags one of two guards that are ready onto the other, if the open formation shows such a pair.
    bool Merge();

private:
    /// The guards of one battle type. They are all of one line, so that any two can merge.
    struct Wing {
        /// The last is in the reserve.
        std::array<int, 4> slots;
        std::string lightLine;
        std::string heavyLine;
        /// The leadership from which the heavy line pays.
        int leadershipForHeavy;
        int leadershipEach = 1;
        int spent = 0;
        int nextPrice = 0;
        bool isFull = false;
    };

    Wing& NeediestWing();
    bool LevelUp(Wing& wing, int slot);
    bool Hire(Wing& wing, int slot);
    bool Pay(Wing& wing, const std::string& button);
    void BringUpReserve(const Wing& wing);

    /// The portrait in a slot of the open formation; empty for none.
    std::string GuardIn(int slot) const;
    /// Nothing at the top level.
    std::optional<int> LevelIn(int slot) const;
    std::optional<int> SlotToLevel(const Wing& wing) const;
    std::optional<int> SlotToFill(const Wing& wing) const;

    Person& _person;
    Diary& _diary;
    LevelScreen _screen{_person};
    std::array<Wing, 2> _wings;
};
