#pragma once

#include "platform/scene/Template.h"

/// One enemy of a wave.
struct WaveEnemy {
    /// The number is also the enemy's speed factor.
    enum class Type { Boss, Walk, Run };

    Template<> enemy;
    Type type = Type::Walk;
    /// Seconds after the wave's previous spawn, or after its start.
    float spawnTime = 0.1f;
    float hp = 0;
    float power = 0;
    int coinDrop = 0;
    int goldDrop = 0;

    DESCRIBE(WaveEnemy, FIELDS(enemy, type, spawnTime, hp, power, coinDrop, goldDrop))
};

/// The enemies that come together, in the order they spawn.
struct Wave {
    std::vector<WaveEnemy> enemies;

    int GetTotalSilverForWave() const;
    int GetTotalGoldForWave() const;

    DESCRIBE(Wave, FIELDS(enemies))
};

/// A world's waves. Data writes them as a list, or as a plan over a roster that grows from wave to wave:
///
///     roster: {goblin: {enemy: enemies/goblin, spawnTime: 2, hp: 6, power: 8, coinDrop: 3, goldDrop: 2}}
///     growth: {hp: 1.12, power: 1.05, coinDrop: 1.06, goldDrop: 1.05}
///     plan:
///       - [goblin: 4]
///       - [goblin: 3, wolf: 2, goblin: 3]
///
/// The roster holds the first wave's numbers. Bosses do not grow, since each is written for its own wave.
struct Waves : std::vector<Wave> {};

template <>
struct Codec<Waves> : ListCodec<Waves> {
    static void Read(Waves& waves, const Data& data, Node* owner);
};
