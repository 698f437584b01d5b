#pragma once

#include "minigames/GameEngine.h"
#include "platform/core/Color.h"
#include "platform/scene/Single.h"

namespace MiniGames::Sentry {

class Enemy;
class Hero;

/// The sentry game: tap down every enemy of a list before one reaches the hero.
class SentryGameEngine : public GameEngine, public Single<SentryGameEngine> {
public:
    using Roster = std::vector<Template<Enemy>>;

    int killed = 0;
    /// The roster of the latest run.
    Roster enemiesGO;
    bool damage3 = false;
    bool slow = false;

    Color gameAmbienceColor;
    Handle<Hero> heroPoint;
    /// Their children are the spawn points.
    Handle<Node> enemySpawners;
    Handle<Node> itemSpawners;
    Template<> goldItem;
    Template<> gemItem;
    Template<> regularHitFx;
    Roster easyGO;
    Roster mediumGO;
    Roster hardGO;

    SentryGameEngine() : GameEngine(MiniGameIndex::Sentry) {}

    float Progress(bool isWin) const override;
    /// Those that are alive, the oldest first.
    std::vector<Enemy*> Enemies() const;
    void CountKill();

    void ApplyDamage3() { SetDamage3(true); }
    void RemoveDamage3() { SetDamage3(false); }
    void ApplyAreaDamage();
    void ApplySlow() { SetSlow(true); }
    void RemoveSlow() { SetSlow(false); }

    void OnCheck(Problems& problems) const override;

    DESCRIBE(SentryGameEngine, BASE(GameEngine), FIELDS(gameAmbienceColor, heroPoint, enemySpawners, itemSpawners),
             FIELDS(goldItem, gemItem, regularHitFx, easyGO, mediumGO, hardGO),
             STATE(killed, enemiesGO, damage3, slow, difficult, _enemyIndex))

private:
    void Prepare() override;
    void BeginRun() override;
    void StopRun() override { StopRoutines(); }

    Routine GenerateEnemies();
    Routine GenerateItems();
    void SetDamage3(bool on);
    void SetSlow(bool on);

    int difficult = 0;
    /// The place in the roster of the latest enemy to come.
    int _enemyIndex = 0;
};

}  // namespace MiniGames::Sentry
