/*
 * Halts the ride while at least one boss is held in a list, which entering the trigger fills and
 * Release or Clear empties.
 */
#include "level/hero/StopZone.h"

#include "level/GameLevel.h"
#include "level/enemies/Enemy.h"
#include "level/hero/Player.h"
#include "level/hero/PlayerController.h"

REGISTER(StopZone)

void StopZone::OnTriggerEnter(Node& other) {
    Enemy* enemy = other.Get<Enemy>();
    // Once the level's end is complete, a late boss can no longer stop the ride.
    if (!enemy || !enemy->IsBoss() || player->gameLevel->endLevelComplete) return;
    _bosses.emplace_back(enemy);
    isStopping = true;
    controller->StopMove();
    enemy->battleMode = true;
    player->OfferSkillHint(SkillIndex::Blessing);
}

void StopZone::Release(const Enemy& boss) {
    std::erase(_bosses, &boss);
    isStopping = !_bosses.empty();
    // With two bosses held, the first Release leaves the hero standing and the second lets him
    // ride. Clear empties the list without starting the ride.
    if (!isStopping && player->gameLevel->isPlaying) controller->StartMove();
}

void StopZone::Clear() {
    _bosses.clear();
    isStopping = false;
}
