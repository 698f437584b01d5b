/*
 * Hands each enemy that enters the zone to the matching guards, and keeps melee entrants for
 * guards hired later.
 */
#include "level/guards/EnemyDetector.h"

#include "level/GameLevel.h"
#include "level/enemies/Enemy.h"
#include "level/hero/Player.h"

REGISTER(EnemyDetector)

void EnemyDetector::OnTriggerEnter(Node& other) {
    Enemy* enemy = other.Get<Enemy>();
    if (!enemy || player->gameLevel->endLevelComplete) return;
    player->SetTargetForGuards(battleType, *enemy);
    if (battleType == Guard::BattleType::Melee) player->targets.emplace_back(enemy);
}
