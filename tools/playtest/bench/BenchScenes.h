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
    /// What the player waits for after that, if anything: it is timed once, up to its first picture.
    void (*open)(Playtest& game) = nullptr;
    /// The player's input before each timed frame, if any.
    void (*act)(Playtest& game) = nullptr;
    /// For a load that no player meets: it is timed only when it is named.
    bool onRequest = false;
};

std::span<const BenchScene> BenchScenes();
