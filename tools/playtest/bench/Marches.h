#pragma once

#include "tools/playtest/Json.h"

class TimedGame;

/// From the hub into the world at that index, and at top speed to the middle of its last wave.
void MarchToLastWave(TimedGame& game, int worldIndex);
/// Wins and loses 50 levels in turn, and reports the least that the process holds in levels 19 to 34 and 35 to 50.
Json MeasureEndurance(TimedGame& game);
