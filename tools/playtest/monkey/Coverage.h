#pragma once

#include <map>
#include <set>
#include <string>

#include "tools/playtest/Json.h"

class Scene;

/// How far a monkey has got around: the methods that controls are bound to, those it has pressed, and what it has seen.
class Coverage {
public:
    /// Learns of every control of the scene, shown or not.
    void Survey(Scene& scene);
    /// `control` is an entry of the command `controls`.
    void CountPress(const Json& control);
    /// How often that control, or one bound to the same methods, has been pressed.
    int PressesOfKind(const Json& control) const;

    void CountEvent(const std::string& name) { ++_events[name]; }
    /// Counts the ends of levels and the mini-game runs that have come since the last look.
    void LookForEvents();

    /// "bound", "pressed", "unpressed" and "seen"
    Json Report() const;

private:
    void CountOnset(const std::string& event, bool isSo);

    std::map<std::string, int> _presses;
    std::map<std::string, int> _events;
    std::set<std::string> _lasting;
};
