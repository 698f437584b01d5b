#pragma once

#include "level/GameLevel.h"
#include "level/enemies/Enemy.h"
#include "level/hero/Player.h"
#include "state/items/ItemIdent.h"
#include "state/worlds/World.h"
#include "tests/state/StateFixture.h"

/// A test in a level of the real game, with waves of its own.
class FieldFixture : public StateFixture {
protected:
    /// The first world without lessons.
    static constexpr int kWorld = WorldIndex::Of(0, 2);
    /// One wave that never begins and never ends, which leaves the road to Spawn.
    static constexpr const char* kQuietWaves =
        "{roster: {goblin: {enemy: enemies/goblin, spawnTime: 9999}}, plan: [[goblin: 1000]]}";

    /// The level has begun, and the hero stands.
    void Enter(
        const std::string& waves = kQuietWaves, const std::function<void()>& prepare = [] {});
    /// Ends the level if it runs, goes home and enters it again.
    void EnterAgain();

    static GameLevel& Level() { return *GameLevel::Instance(); }
    static Player& Hero() { return *Player::Instance(); }
    static World& TheWorld() { return *Db().worlds[kWorld]; }

    struct Foe {
        std::string kind = "goblin";
        WaveEnemy::Type type = WaveEnemy::Type::Walk;
        /// From the hero.
        Vec3 at{0, 0, 20};
        float hp = 100;
        float power = 10;
    };
    /// It pays 3 coins and 2 gold.
    static Enemy& Spawn(const Foe& foe);
    static Guard& Hire(const std::string& name, int slot);
    /// Lets so many enemies of the waves spawn, and kills each at once.
    void KillAsTheyCome(int count);

    // These make a record of the database act with just that value.
    static void Give(UpgradeAttribute& upgrade, float value);
    static void GiveResearch(int research, float value);
    static void GiveCard(int card, float value);
    /// Puts on an item with that effect, in a slot of its own.
    static void WearEffect(const char* ident, float value);
};
