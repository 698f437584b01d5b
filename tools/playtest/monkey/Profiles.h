#pragma once

#include <span>
#include <string>

class Playtest;

/// A player's progress that a monkey sets out from.
struct MonkeyProfile {
    std::string name;
    void (*start)(Playtest& game);
};

/// "fresh", "midway" and "finished"
std::span<const MonkeyProfile> MonkeyProfiles();
