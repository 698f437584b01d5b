#pragma once

#include <functional>

#include "state/database/Indices.h"
#include "tools/playtest/Playtest.h"

// Ways through the boot screen, for tests and the tour. Each returns once the first view has faded in.
//
//     StartInHub(*this, {.lastCompletedWorld = 3, .gold = 5000, .gems = 100});
//     Press("HubUI.ShowPanel(\"UPGRADE\")");
//     RestartGame(*this, 3600);

/// A player who has given consent and played before.
struct PreparedProfile {
    /// The worlds from the tutorial up to this one are completed.
    int lastCompletedWorld = WorldIndex::Tutorial;
    int gold = 0;
    int gems = 0;
    bool showAds = true;
    /// Whether the lessons that interrupt a level once have been given.
    bool lessonsGiven = true;
    /// Sets anything else, on the game's own objects and in Prefs(), before the first frame.
    std::function<void()> prepare;
};

/// Starts the game in the hub, with that progress saved.
void StartInHub(Playtest& game, const PreparedProfile& profile = {});
/// The same, and then through the transition into the world at that index.
void StartInLevel(Playtest& game, int worldIndex, const PreparedProfile& profile = {});
/// From the hub, without the map.
void GoToLevel(Playtest& game, int worldIndex);
/// From the level's end panel.
void GoHomeFromLevel(Playtest& game);
/// Starts a fresh profile and accepts the consent notice, which leads into the tutorial.
void StartFirstRun(Playtest& game);
/// Closes the game and starts it again, that much later.
void RestartGame(Playtest& game, double secondsLater = 0);

/// Runs a game that is starting until it has started.
void WaitForGameStart(Playtest& game);
/// Waits for a transition between views to begin, if it has not, and then to end.
void WaitForTransition(Playtest& game);

/// Sits through the advertisement that a button has asked for, and closes it.
void WatchAd(Playtest& game);
