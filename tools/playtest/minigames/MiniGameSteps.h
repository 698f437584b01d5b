#pragma once

#include "minigames/GameEngine.h"
#include "tools/playtest/Boot.h"

// Ways to and through the mini-games by taps. `index` is a MiniGameIndex.

/// Starts a player who has opened the mini-games, with the play selector showing and its notice read.
void StartInLauncher(Playtest& game, PreparedProfile profile = {});
/// From the play selector to the game's start button, with its help read.
void EnterMiniGame(Playtest& game, int index);
/// Presses the start button and waits out the countdown.
void StartMiniGameRun(Playtest& game, int index);
/// Has the game's scripted player play until the run ends, or reaches that progress.
void PlayMiniGame(Playtest& game, int index, float untilProgress = 100);

MiniGames::GameEngine& MiniGameEngine(int index);
