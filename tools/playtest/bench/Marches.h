#pragma once

#include "tools/playtest/Json.h"

class TimedGame;

/// From the hub into the world at that index, and at top speed to the middle of its last wave.
void MarchToLastWave(TimedGame& game, int worldIndex);
/// Wins and loses 50 levels in turn, and reports what the process holds after the 18th and after the last.
Json MeasureEndurance(TimedGame& game);
