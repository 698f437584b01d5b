#pragma once

#include "tools/playtest/Json.h"

/// Runs the game's own program in a window on a virtual display, and reports its time to the first frame with an empty
/// and with a filled shader cache, its memory, and what it does while minimised.
Json MeasureRealProgram();
