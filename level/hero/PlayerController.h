/*
 * Declares the switch for the hero's ride and its per-frame step. StopZone calls StopMove when a
 * boss enters its trigger, and StartMove once the last boss is released while the level is
 * playing.
 */
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Single.h"

class Animator;
class AudioSource;
class Player;

/// Rides the hero forward, with the escort walking along.
class PlayerController : public Component, public Single<PlayerController> {
public:
    float moveSpeed = 3;
    Handle<Player> player;
    Handle<Animator> animator;
    Handle<AudioSource> hoofs;

    bool isMove = false;

    void StartMove();
    void StopMove();

    DESCRIBE(PlayerController, FIELDS(moveSpeed, player, animator, hoofs), STATE(isMove))

private:
    void OnFrame(const Frame& frame) override;
};
