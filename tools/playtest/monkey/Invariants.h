#pragma once

#include <string>
#include <vector>

class Playtest;

/// Watches the things that must hold whatever the player does.
class Invariants {
public:
    /// Those that do not hold now. It is to be asked after every action.
    std::vector<std::string> Broken(Playtest& game);

private:
    bool HasLevelStalled();

    int _kills = 0;
    /// The game's time when the level was last seen to get on, or to have a reason not to.
    double _lastProgress = 0;
};
