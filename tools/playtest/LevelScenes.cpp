/*
 * Brings a level into a chosen state by acting on its live objects, without the play that would
 * lead there. The two Stage functions open a level themselves through StartInLevel, then add the
 * escort, then set out. SetOutUnbeatable and HireEscort need a level that is already open, because
 * they reach the hero through Player::Instance.
 */
#include "tools/playtest/LevelScenes.h"

#include "level/GameLevel.h"
#include "level/enemies/Enemy.h"
#include "level/hero/Player.h"
#include "level/weather/Rain.h"
#include "platform/core/Random.h"
#include "state/database/BD.h"
#include "state/worlds/World.h"
#include "tools/playtest/Boot.h"

namespace {

constexpr float kEndlessHealth = 1e6;

void Station(const char* kind, WaveEnemy::Type type, Vec3 fromHero) {
    const GameLevel& level = *GameLevel::Instance();
    const Template<Enemy> prototype{Data(fmt::format("enemies/{}", kind))};
    Enemy& enemy =
        prototype.Make(level.player->node->Position() + fromHero, level.enemySpawner->Rotation(), level.enemyContainer);
    enemy.moveSpeed = 0.01f;
    enemy.Initialize(type, kEndlessHealth, 0, 0, 0);
}

void BringHeavyRain(Playtest& game) {
    GameLevel& level = *GameLevel::Instance();
    level.rain = false;
    Rain& rain = level.node->Require<Rain>();
    // BeginRain is called again until the kind reads "Big". The loop runs no frames of its own;
    // the strength builds up in the wait below.
    do {
        rain.BeginRain();
    } while (game.Get("Rain._rainType") != "Big");
    game.WaitUntil([&] { return rain.Strength() == 1; }, 60, "the rain to set in");
}

}  // namespace

void HireEscort(std::initializer_list<const char*> guards) {
    int slot = 0;
    for (const char* guard : guards) {
        Player::Instance()->AddGuard(Template<Guard>(Data(fmt::format("guards/{}", guard))), slot++);
    }
}

void SetOutUnbeatable(Playtest& game) {
    if (game.CanPress("Tutorial.HideCurrencyHelpPanel")) game.Press("Tutorial.HideCurrencyHelpPanel");
    HireEscort({"swordsman2", "barbarian1", "archer2", "swordsman1", "wizard1", "archer1"});
    Player::Instance()->evasion = 100;
    game.Press("GameLevel.SwitchPlayable");
}

void StageOrdinaryLevel(Playtest& game) {
    StartInLevel(game, WorldIndex::Of(0, 2));
    HireEscort({"swordsman1", "swordsman1", "archer1"});
    GameLevel::Instance()->StartAdventure();
    game.Wait(8);
}

void StageBattleInStorm(Playtest& game, int enemyCount) {
    StartInLevel(game, WorldIndex::Of(0, 3));
    GameLevel& level = *GameLevel::Instance();
    BringHeavyRain(game);
    game.PressKey("F12");
    HireEscort({"swordsman3", "barbarian3", "swordsman2", "archer2", "archer3", "wizard3"});

    // The boss holds the hero in place.
    Station("ogre", WaveEnemy::Type::Boss, {0, 0, 5});
    const std::array kinds = {"goblin", "wolf", "bat", "skeleton", "brute", "goblin", "archer"};
    // The ogre is the first of enemyCount, so the loop starts at 1: a count of 10 adds nine more.
    // The kinds repeat after seven, so i = 7 is a goblin from index 0 again.
    for (int i = 1; i < enemyCount; ++i) {
        Station(kinds[i % kinds.size()], WaveEnemy::Type::Walk, {Random::Float(-3, 3), 0, Random::Float(4.5f, 12)});
    }
    level.StartAdventure();
    level.SetGameSpeed(4);
}
