/*
 * Checks how progress elsewhere in the game turns into battle pass points, and how added points
 * turn into levels.
 */
#include "tests/state/StateFixture.h"

using BattlePass = StateFixture;

TEST_F(BattlePass, EveryKindOfProgressCounts) {
    Start();
    const BattlePassBD& pass = *BattlePassBD::Instance();
    const auto count = [](const char* statistic) { GameStatistics::Instance()->AddStatisticData(statistic, 3); };
    // Each change is made on top of the ones before, so the expected total is a running sum: 0,
    // 10, 22, 26 and so on.
    const std::pair<std::function<void()>, int> cases[] = {
        {[] { Db().skills[SkillIndex::Cure].currLevel = 0; }, 0},
        {[] { State().leadership += 2; }, 10},
        {[] { Db().skills[SkillIndex::Blessing].currLevel = 2; }, 12},
        {[] { Db().incomeUpgrades.back().staticStep = 4; }, 4},
        {[] { Db().boosterCards[0].cardLevel = 2; }, 20},
        {[] { Db().boosterCards[1].cardCount = 4; }, 8},
        {[] { Db().achievements[0].currStep = 2; }, 6},
        {[&] { count(Statistic::kResearches); }, 6},
        {[&] { count(Statistic::kBuffsCount); }, 3},
        {[&] { count(Statistic::kMiniGames); }, 6},
    };
    int total = 0;
    for (const auto& [progress, points] : cases) {
        progress();
        total += points;
        EXPECT_EQ(pass.GetTotalProgressPoints(), total);
    }
}

TEST_F(BattlePass, LevelsCostTheirPointsInTurnAndTheLastEndsTheEarning) {
    Start();
    BattlePassBD& pass = *BattlePassBD::Instance();
    pass.pointsToLevel = {10, 20, 30};
    // Level -1 means that none is reached yet. 9 and 1 pay the 10 for level 0; 25 pays 20 and
    // leaves 5; 28 plus 15 is 43, which pays 30 and leaves 13. The target is then 0, and 5 further
    // points change nothing.
    const struct {
        int added, level, points, target;
    } steps[] = {{9, -1, 9, 10}, {1, 0, 0, 20}, {25, 1, 5, 30}, {23, 1, 28, 30}, {15, 2, 13, 0}, {5, 2, 13, 0}};
    for (const auto& step : steps) {
        pass.AddProgressPoints(step.added);
        EXPECT_EQ(pass.GetProgressLevel(), step.level);
        EXPECT_EQ(pass.GetCurrLevelProgressPoints(), step.points);
        EXPECT_EQ(pass.GetTargetLevelProgressPoints(), step.target);
    }
}
