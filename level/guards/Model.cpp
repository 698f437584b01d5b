#include "level/guards/Model.h"

#include "level/enemies/Enemy.h"
#include "level/guards/Guard.h"

REGISTER(Model)

void Model::MainAttackHit() {
    // A figure that is only on show has neither.
    if (owner == Owner::Guard && guard) guard->AttackHit();
    if (owner == Owner::Enemy && enemy) enemy->AttackHit();
}

void Model::EndBusy() {
    if (owner == Owner::Guard && guard) guard->isBusy = false;
}
