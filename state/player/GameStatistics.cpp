/*
 * Keeps named counters and adds up totals for the rest of the game. Trips, achievement tiers and
 * upgrades are summed on each call from the database and the provider, not from the counters, so
 * AddStatisticData does not affect them.
 */
#include "state/player/GameStatistics.h"

#include <algorithm>

#include "state/database/BD.h"
#include "state/player/Provider.h"

REGISTER(GameStatistics)

void GameStatistics::AddStatisticData(std::string_view ident, float value) {
    if (StatisticsItem* item = Find(ident)) item->data += value;
}

float GameStatistics::GetStatisticData(std::string_view ident) {
    const StatisticsItem* item = Find(ident);
    return item ? item->data : 0;
}

float GameStatistics::GetTotalTripsCount() const {
    float trips = 0;
    for (const World* world : BD::Instance()->worlds) trips += world->playedCount;
    return trips;
}

int GameStatistics::GetTotalAchievementsComplete() const {
    int tiers = 0;
    // An achievement at step 3 adds 3, not 1.
    for (const Achievement& achievement : BD::Instance()->achievements) tiers += achievement.currStep;
    return tiers;
}

int GameStatistics::GetTotalUpgradesBuyed() const {
    int upgrades = Provider::Instance()->GetTotalStaticParamUpgradesCount();
    // A negative skill level counts as 0, so it cannot lower the sum.
    for (const Skill& skill : BD::Instance()->skills) upgrades += std::max(skill.currLevel, 0);
    return upgrades;
}

float GameStatistics::GetTotalGuardsBuyed() {
    float guards = 0;
    // An ident absent from the table logs an error and adds 0, and the sum goes on.
    for (const char* line : Statistic::kGuardsHired) guards += GetStatisticData(line);
    return guards;
}

StatisticsItem* GameStatistics::Find(std::string_view ident) {
    const auto found = std::ranges::find(statisticsItems, ident, &StatisticsItem::ident);
    // Points at the table's own entry, so AddStatisticData changes it in place.
    if (found != statisticsItems.end()) return &*found;
    Log::Error("[GameStatistics] There is no statistic '{}'", ident);
    return nullptr;
}
