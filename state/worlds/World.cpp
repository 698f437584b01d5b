/*
 * Answers questions about one world from its own data: how many enemies its waves hold, whether a
 * sector reward can be collected now, and which mistakes in its setup should be reported.
 */
#include "state/worlds/World.h"

#include <algorithm>

#include "level/enemies/Enemy.h"
#include "platform/audio/AudioClip.h"

REGISTER(World)

int World::GetMaxEnemiesCount() const {
    size_t count = 0;
    for (const Wave& wave : waves) count += wave.enemies.size();
    return static_cast<int>(count);
}

bool World::HaveReadyToTakeRewards() const {
    return std::ranges::any_of(sectorRewards, [this](const SectorReward& reward) { return CanTake(reward); });
}

void World::OnCheck(Problems& problems) const {
    // The empty list needs its own test, since any_of finds nothing in it.
    if (waves.empty() || std::ranges::any_of(waves, [](const Wave& wave) { return wave.enemies.empty(); })) {
        problems.emplace_back("it needs waves, each with an enemy");
    }
    for (const SectorReward& reward : sectorRewards) {
        // With five waves, a target of 5 passes and 6 is reported.
        if (reward.targetSector > std::ssize(waves)) problems.emplace_back("a sector reward lies beyond the last wave");
    }
    if (tiles.size() < 2) problems.push_back(fmt::format("it needs two tiles, not {}", tiles.size()));
    for (const Wave& wave : waves) {
        const auto isEnemy = [](const WaveEnemy& entry) { return entry.enemy && entry.enemy->Get<Enemy>(); };
        if (!std::ranges::all_of(wave.enemies, isEnemy)) {
            // The address difference counts from 0, so 1 is added for the reader.
            problems.push_back(fmt::format("wave {} has an entry without an Enemy", &wave - waves.data() + 1));
        }
    }
}
