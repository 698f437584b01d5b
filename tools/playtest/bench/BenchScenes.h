#pragma once

#include <span>
#include <string>

class Playtest;

/// One view that `playtest bench` times.
struct BenchScene {
    std::string name;
    /// A scene file, or nothing for the game on a fresh profile.
    std::string file;
    /// Leads the started game to the view, which has to last for the few seconds that are timed.
    void (*prepare)(Playtest& game);
};

std::span<const BenchScene> BenchScenes();
