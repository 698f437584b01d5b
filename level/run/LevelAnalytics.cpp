/*
 * Reports a level's start, progress and finish to analytics, and keeps the counters behind those
 * reports in the preferences. RecordOf builds the common record for start, finish and the periodic
 * snapshot, so all three describe the level alike. ReportStart raises a running flag that
 * ReportFinish lowers; while it is up, the snapshot loop keeps a "game_closed" record up to date.
 * Both loops run until their owner stops them.
 */
#include "level/run/LevelAnalytics.h"

#include <algorithm>
#include <cctype>

#include "level/GameLevel.h"
#include "level/screen/GameUI.h"
#include "platform/device/AnalyticsService.h"
#include "platform/device/Device.h"
#include "services/analytics/CollectAnalytics.h"
#include "services/widgets/FpsCounter.h"
#include "state/boot/LevelFinishEvent.h"
#include "state/numbers/Numbers.h"
#include "state/player/Provider.h"
#include "state/worlds/World.h"

namespace {

using enum CollectAnalytics::AttributeType;

constexpr const char* kNextLevelNumberKey = "Total_Level_Progress";
constexpr const char* kLevelsPlayedKey = "Total_Level_Played";
constexpr float kRecordInterval = 5;
constexpr float kProgressInterval = 7;
constexpr int kProgressStep = 20;

std::string LevelName(const GameLevel& level) {
    std::string name = level.currWorld->ident;
    // The letter is taken as unsigned char because tolower is undefined for negative char values.
    std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return name;
}

LevelFinishEvent RecordOf(const GameLevel& level, const std::string& result) {
    LevelFinishEvent record;
    record.level_name = LevelName(level);
    // The world's number is stored under its lower-case name, so this gives 0 until CountStart has
    // run for that world.
    record.level_number = Prefs().GetInt(record.level_name);
    record.level_count = Prefs().GetInt(kLevelsPlayedKey);
    record.level_diff = "normal";
    record.level_type = "campaign";
    record.result = result;
    record.time = Truncate(level.levelTime);
    record.progress = level.GetLevelProgressCount();
    return record;
}

/// Worlds are numbered in the order in which they are first started.
void CountStart(const std::string& name) {
    // A stored 0 means the world has no number yet. The first world started gets 1, the next new
    // one 2, and a replay keeps its number. The total below rises on every start, replays
    // included.
    if (Prefs().GetInt(name) == 0) {
        const int number = Prefs().GetInt(kNextLevelNumberKey, 1);
        Prefs().SetInt(name, number);
        Prefs().SetInt(kNextLevelNumberKey, SaturatingAdd(number, 1));
    }
    Prefs().SetInt(kLevelsPlayedKey, SaturatingAdd(Prefs().GetInt(kLevelsPlayedKey), 1));
}

void ReportIfFirstStart(const std::string& name) {
    const std::string key = name + "_first";
    // The flag is set only at the end of this function, so each world gets through once per set of
    // preferences.
    if (Prefs().GetInt(key) != 0) return;
    CollectAnalytics& analytics = *CollectAnalytics::Instance();
    analytics.LogEvent("level_start_first", "level_name", name);
    if (name == "level1_3" || name == "level2_1") {
        analytics.LogEvent("level_start_" + name, false, CollectAnalytics::CollectType::Once);
    }
    analytics.LogUserCustomAttribute("Max Game Level", name, String);
    Prefs().SetInt(key, 1);
}

}  // namespace

void LevelAnalytics::ReportStart(const GameLevel& level) {
    const std::string name = LevelName(level);
    // Must come before RecordOf below, which reads the number and the play count that it writes.
    CountStart(name);
    ReportIfFirstStart(name);

    CollectAnalytics& analytics = *CollectAnalytics::Instance();
    CollectAnalytics::Parameters parameters = RecordOf(level, "").ToParameters();
    // What stands before the result describes the level.
    parameters.erase(std::ranges::find(parameters, "result", &CollectAnalytics::Parameter::name), parameters.end());
    parameters.push_back({"game_fps", level.ui->fpsCounter->GetLastFpsCount()});
    analytics.LogEvent("level_start", parameters);
    Prefs().SetInt(LevelFinishEvent::kRunningKey, 1);
    analytics.LogUserCustomAttribute("LevelStarted", 1, CounterInt);
    Device::Current().analytics->Flush();
}

void LevelAnalytics::ReportFinish(const GameLevel& level, const std::string& result, int upgradesBought) {
    // The world number and play count are those that ReportStart stored, so they match the start
    // event.
    LevelFinishEvent record = RecordOf(level, result);
    record.level_continue = level.alreadyResurrected ? 1 : 0;
    CollectAnalytics::Parameters parameters = record.ToParameters();
    parameters.insert(parameters.end(), {{"escort_formation", level.GetEscortFormationStringInfo()},
                                         {"chests_opened", level.chestsOpened},
                                         {"upgrades_buyed", upgradesBought},
                                         {"silver_count", level.coins}});
    CollectAnalytics::Instance()->LogEvent(LevelFinishEvent::kEventName, parameters, true);
    // Lowered after the finish event is logged, so the level no longer counts as running.
    Prefs().SetInt(LevelFinishEvent::kRunningKey, 0);
}

void LevelAnalytics::ReportGoldBonus() {
    CollectAnalytics::Instance()->LogEvent("get_gold_bonus_for_end_level");
}

Routine LevelAnalytics::CreateLevelFinishAnalyticEventInMemory(const GameLevel& level) {
    while (true) {
        co_await WaitReal(kRecordInterval);
        // Each pass overwrites the last record, so a closed game loses at most about the last five
        // seconds of figures.
        Prefs().SetString(LevelFinishEvent::kRecordKey, RecordOf(level, "game_closed").ToJson());
    }
}

Routine LevelAnalytics::GameLevelProgressAnalyticEventLoop(GameLevel& level) {
    // A reference into the level: the limit lives there, and starting this loop sets it back to
    // 20.
    int& threshold = level.levelProgressLimitForAnalyticEventLoop;
    threshold = kProgressStep;
    while (true) {
        co_await WaitReal(kProgressInterval);
        const int progress = level.GetLevelProgressCount();
        // The limit rises by one step per report. If progress jumps from 10 to 45, this check
        // reports 45 and moves the limit to 40; the next one, seven seconds later, reports again
        // and moves it to 60. Progress of 100 or more is not reported.
        if (progress < threshold || progress >= 100) continue;
        threshold += kProgressStep;
        const CollectAnalytics::Parameters parameters = {
            {"time", Truncate(level.levelTime)},
            {"progress", progress},
            {"silver_count", level.coins},
            {"skills_used", level.skillsUsedCount},
            {"upgrades_buyed", Provider::Instance()->GetTotalTempParamUpgradesCount()},
            {"escort_formation", level.GetEscortFormationStringInfo()},
            {"chests_opened", level.chestsOpened}};
        CollectAnalytics::Instance()->LogEvent("level_progress_point", parameters, true);
    }
}
