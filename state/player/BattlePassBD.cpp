/*
 * Computes the pass standing afresh on each call from progress held by the provider, the database
 * and the statistics, plus pointsEarned, the only part stored here. GetStanding spends that total
 * on the level costs in order; level, remainder and target all derive from it. A change in any of
 * those sources therefore moves the pass without a call to this class.
 */
#include "state/player/BattlePassBD.h"

#include <algorithm>

#include "platform/scene/Input.h"
#include "state/database/BD.h"
#include "state/player/GameStatistics.h"
#include "state/player/Provider.h"

REGISTER(BattlePassBD)

namespace {

// Points for each of these.
constexpr double kLeadership = 5;
/// Each later skill's levels are worth one more.
constexpr double kFirstSkillLevel = 3;
constexpr double kResearch = 2;
constexpr double kCardLevel = 10;
constexpr double kCardCopy = 2;
constexpr double kAchievementTier = 3;
constexpr double kMiniGame = 2;

}  // namespace

int BattlePassBD::GetTotalProgressPoints() const {
    const Provider& provider = *Provider::Instance();
    const BD& bd = *BD::Instance();
    GameStatistics& statistics = *GameStatistics::Instance();
    const auto count = [&](const char* statistic) { return Truncate(statistics.GetStatisticData(statistic)); };

    double points = pointsEarned;
    // Only leadership above the starting value counts, so a new player gets nothing for it.
    points += (provider.leadership - Provider::kStartLeadership) * kLeadership;
    points += provider.GetTotalStaticParamUpgradesCount();
    // Two levels of the skill at index 2 give 2 × (3 + 2) = 10 points. A negative level counts as
    // none.
    for (int i = 0; i < bd.skills.Count(); ++i) points += std::max(bd.skills[i].currLevel, 0) * (kFirstSkillLevel + i);
    for (const BoosterCard& card : bd.boosterCards) points += card.cardLevel * kCardLevel + card.cardCount * kCardCopy;
    points += count(Statistic::kResearches) * kResearch;
    points += count(Statistic::kBuffsCount);
    points += count(Statistic::kMiniGames) * kMiniGame;
    points += statistics.GetTotalAchievementsComplete() * kAchievementTier;
    return Truncate(points);
}

int BattlePassBD::GetTargetLevelProgressPoints() const {
    // The level is -1 before the first is reached, so + 1 gives the next level's index. IsFinished
    // keeps that index inside the list, and is also true for an empty one.
    return IsFinished() ? 0 : pointsToLevel[GetProgressLevel() + 1];
}

void BattlePassBD::AddProgressPoints(int value) {
    if (!IsFinished()) pointsEarned = SaturatingAdd(pointsEarned, value);
}

void BattlePassBD::OnCheck(Problems& problems) const {
    if (pointsToLevel.size() != rewards.size()) problems.emplace_back("each pass level needs exactly one reward row");
}

BattlePassBD::Standing BattlePassBD::GetStanding() const {
    Standing standing{-1, GetTotalProgressPoints()};
    for (const int cost : pointsToLevel) {
        // With costs 10 and 20, 35 points leave 25, then 5: level 1 with 5 points. A total equal
        // to the cost reaches the level.
        if (standing.points < cost) break;
        standing.points -= cost;
        ++standing.level;
    }
    return standing;
}

void BattlePassBD::OnFrame(const Frame&) {
    if (!Input::WentDown(Key::F5)) return;
    Log::Message("Curr Progress Level: {} [{}/{}] | Total Progress Points: {}", GetProgressLevel(),
                 GetCurrLevelProgressPoints(), GetTargetLevelProgressPoints(), GetTotalProgressPoints());
}
