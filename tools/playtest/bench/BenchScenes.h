#pragma once

#include <functional>
#include <string>
#include <vector>

class TimedGame;

/// One view that `playtest bench` times.
struct BenchScene {
    using Action = std::function<void(TimedGame& game)>;

    std::string name;
    /// Starts the game and leads it to where the view is opened from.
    Action prepare;
    /// Opens the view, for the first time in the process. The longest frame from here on is the hitch. The view then
    /// has to last for the seconds that are timed.
    Action open = nullptr;
    /// The player's input before each timed frame, if any.
    Action act = nullptr;
    /// What the game's own thread may work in the hitch: two frames at 60 Hz.
    double mostHitchWorkMs = 33;
    /// For a load that no player meets: it is timed only when it is named, and has no limits.
    bool onRequest = false;
};

std::vector<BenchScene> BenchScenes();
