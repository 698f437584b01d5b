#pragma once

#include "level/guards/Guard.h"

/// One of the hero's two zones, which hands the enemies that enter it to the guards of its battle type.
class EnemyDetector : public Component {
public:
    Handle<Player> player;
    Guard::BattleType battleType = Guard::BattleType::Melee;

    DESCRIBE(EnemyDetector, FIELDS(player, battleType))

private:
    void OnTriggerEnter(Node& other) override;
};
