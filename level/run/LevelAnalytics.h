#pragma once

#include <string>

#include "platform/scene/Routine.h"

class GameLevel;

/// What a level tells the analytics service, and the preferences that it keeps for that.
class LevelAnalytics {
public:
    static void ReportStart(const GameLevel& level);
    /// `result` is "win", "lose" or "leave".
    static void ReportFinish(const GameLevel& level, const std::string& result, int upgradesBought);
    static void ReportGoldBonus();

    // The level runs these two from its start to its end.
    /// Keeps a record that start-up reports if the game is closed in the middle of the level.
    static Routine CreateLevelFinishAnalyticEventInMemory(const GameLevel& level);
    static Routine GameLevelProgressAnalyticEventLoop(GameLevel& level);
};
