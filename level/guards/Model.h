#pragma once

#include "platform/scene/Component.h"

class Enemy;
class Guard;

/// Passes the events of a figure's attack animation on to the guard or the enemy that it shows.
class Model : public Component {
public:
    enum class Owner { Guard, Enemy };

    Owner owner = Owner::Guard;
    Handle<Guard> guard;
    Handle<Enemy> enemy;

    void MainAttackHit();
    void EndBusy();

    DESCRIBE(Model, FIELDS(owner, guard, enemy), METHODS(MainAttackHit, EndBusy))
};
