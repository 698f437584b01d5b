#pragma once

#include <optional>
#include <string>

#include "services/analytics/CollectAnalytics.h"

/// How a level ended, for analytics. A running level keeps one in the preferences, so that the next start can report a
/// level in which the game was closed. The fields are named as the stored record's members.
struct LevelFinishEvent {
    /// 1 while a level runs.
    static constexpr const char* kRunningKey = "LEVEL_NOW_PLAY";
    /// Holds the running level's record as JSON.
    static constexpr const char* kRecordKey = "Finish_Leave_Event";
    static constexpr const char* kEventName = "level_finish";

    int level_number = 0;
    std::string level_name;
    int level_count = 0;
    std::string level_diff;
    int level_loop = 0;
    int level_random = 0;
    std::string level_type;
    std::string result;
    int time = 0;
    int progress = 0;
    int level_continue = 0;

    std::string ToJson() const;
    /// Empty when the text is no such record.
    static std::optional<LevelFinishEvent> FromJson(const std::string& text);
    CollectAnalytics::Parameters ToParameters() const;

    /// Reports the level that was running when the game last stopped, if any, and forgets it.
    static void ReportPending();
};
