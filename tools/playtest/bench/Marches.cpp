/*
 * Plays levels at top speed without a player's skill: one world up to its last wave, or 50 levels
 * in a row to see what the process gains. Both ways go through Enter, which starts a level with an
 * escort that cannot be beaten, and MarchUntil, which fells enemies until a condition holds. The
 * long run first plays levels that are not counted, then compares two equal cycles, so both
 * contain the same worlds and outcomes.
 */
#include "tools/playtest/bench/Marches.h"

#include <malloc.h>
#include <unistd.h>

#include "level/GameLevel.h"
#include "level/enemies/Enemy.h"
#include "level/hero/Player.h"
#include "state/boot/LoadingPanel.h"
#include "state/worlds/World.h"
#include "tools/playtest/Boot.h"
#include "tools/playtest/LevelScenes.h"
#include "tools/playtest/bench/TimedGame.h"
#include "tools/playtest/bench/Timings.h"
#include "tools/playtest/bench/Usage.h"

namespace {

constexpr float kTopSpeed = 4;
constexpr double kLongestLevel = 1200;
constexpr double kSecondsIntoWave = 4;
constexpr int kLevels = 50;
constexpr int kCampaignWorlds = WorldIndex::Count - WorldIndex::FirstCampaign;
/// Every world won once and lost once.
constexpr int kLevelsInCycle = 2 * kCampaignWorlds;
constexpr int kFramesBetweenPictures = 300;

void Enter(TimedGame& game, int worldIndex) {
    game.GetScene().Root().At<LoadingPanel>("LoadingPanel").StartTransition(false, worldIndex);
    // The transition has to be over before the escort and the speed are set, since both belong to
    // the level it leads to.
    WaitForTransition(game);
    SetOutUnbeatable(game);
    GameLevel::Instance()->SetGameSpeed(kTopSpeed);
}

/// Fells whoever comes within reach, which the escort alone would take long over.
void MarchUntil(TimedGame& game, const std::function<bool()>& condition) {
    const auto hasArrived = [&] {
        // Goes through a copy, because a death may change the list of targets. A handle whose
        // enemy is gone is skipped.
        for (const Handle<Enemy>& enemy : std::vector(Player::Instance()->targets)) {
            if (enemy) enemy->Death();
        }
        return condition();
    };
    game.WaitUntil(hasArrived, kLongestLevel, "the march to end");
}

void PlayLevel(TimedGame& game, int number) {
    constexpr int kWavesBeforeGivingUp = 2;
    // The remainder picks the world and the quotient the round; even rounds are won and odd ones
    // lost. With 8 worlds, number 18 wins the third world in round 2, and number 26 loses it in
    // round 3.
    Enter(game, WorldIndex::FirstCampaign + number % kCampaignWorlds);
    GameLevel& level = *GameLevel::Instance();
    const int round = number / kCampaignWorlds;
    const bool isWon = round % 2 == 0;
    MarchUntil(game, [&] { return isWon ? level.endLevelComplete : level.WaveIndex() >= kWavesBeforeGivingUp; });
    level.EndLevel(false, false);
    game.WaitAndPress("GameUI.EndPanelGoToHome");
    WaitForTransition(game);
    game.Wait(1);
    // The reward is not there after every level, so its absence is no failure.
    if (game.CanPress("HubLevelCompleteNotification.TakeReward")) game.Press("HubLevelCompleteNotification.TakeReward");
    game.TakeLog();
}

/// Caches fill and empty in the course of a cycle, but a leak raises the least that is held.
Json PlayCycle(TimedGame& game, int firstNumber) {
    // The largest value there is, so that the first level's figures replace it.
    size_t objects = SIZE_MAX;
    size_t bytes = SIZE_MAX;
    for (int number = firstNumber; number < firstNumber + kLevelsInCycle; ++number) {
        PlayLevel(game, number);
        const struct mallinfo2 heap = mallinfo2();
        objects = std::min(objects, Tracked::LiveCount());
        // glibc counts large blocks, which it maps on their own, apart from the rest of the heap;
        // both are needed for all that is in use.
        bytes = std::min(bytes, heap.uordblks + heap.hblkhd);
    }
    return {{"objects", objects}, {"heap_mb", Rounded(static_cast<double>(bytes) / (1 << 20))}};
}

}  // namespace

void MarchToLastWave(TimedGame& game, int worldIndex) {
    Enter(game, worldIndex);
    // The first tiles are built while the transition covers the screen.
    game.TakeWorst();
    GameLevel& level = *GameLevel::Instance();
    // Waves are counted from 0: the last of ten has index 9.
    MarchUntil(game, [&] { return level.WaveIndex() + 1 == std::ssize(level.currWorld->waves); });
    game.Wait(kSecondsIntoWave);
    // Back to normal speed, at which the view is then timed.
    level.SetGameSpeed(1);
}

Json MeasureEndurance(TimedGame& game) {
    StartInHub(game, {.showAds = false});
    game.WarmUp();
    game.DrawEvery(kFramesBetweenPictures);
    // With 8 worlds a cycle is 16 levels, so 50 - 32 = 18 levels go uncounted before the two
    // cycles.
    const int firstCounted = kLevels - 2 * kLevelsInCycle;
    for (int number = 0; number < firstCounted; ++number) PlayLevel(game, number);
    Json report;
    report["earlier"] = PlayCycle(game, firstCounted);
    report["later"] = PlayCycle(game, firstCounted + kLevelsInCycle);
    // The highest since the process began, so the uncounted levels are part of it.
    report["peak_resident_mb"] = UsageOf(getpid()).peakResidentMb;
    return report;
}
