#pragma once

#include "platform/scene/Component.h"

class Player;

/// Counts the enemies that come near the hero, to suggest Slash against a crowd.
class EnemyDetectorForSkillHelper : public Component {
public:
    Handle<Player> player;

    int enemiesCount = 0;

    /// An enemy has died, near the hero or not.
    void MinusEnemy();

    DESCRIBE(EnemyDetectorForSkillHelper, FIELDS(player), STATE(enemiesCount))

private:
    void OnTriggerEnter(Node& other) override;
    void UpdateHint() const;
};
