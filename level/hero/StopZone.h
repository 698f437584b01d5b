#pragma once

#include "platform/scene/Component.h"

class Enemy;
class Player;
class PlayerController;

/// The trigger in front of the hero that halts the ride while a boss stands in it.
class StopZone : public Component {
public:
    Handle<Player> player;
    Handle<PlayerController> controller;

    bool isStopping = false;

    /// A boss has died. The hero rides on once no other holds the zone.
    void Release(const Enemy& boss);
    void Clear();

    DESCRIBE(StopZone, FIELDS(player, controller), STATE(isStopping))

private:
    void OnTriggerEnter(Node& other) override;

    std::vector<Handle<Enemy>> _bosses;
};
