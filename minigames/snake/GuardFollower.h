#pragma once

#include "platform/scene/Event.h"

namespace MiniGames::Snake {

/// A guard on the snake's field, and once picked up a link of the tail.
class GuardFollower : public Component {
public:
    bool work = false;
    Handle<Node> target;
    /// Not read: a link keeps up with its target at any speed.
    float speed = 0;
    /// Kept behind the target.
    float distance = 2;
    /// For effects.
    Event onJoin;

    /// Falls in behind the leader, where the hero cannot touch it.
    void Follow(Node& leader);
    /// It may have fallen in right under the hero's nose, so it blocks him only once he has had time to get clear.
    void BecomeObstacleTo(Node& hero);

    DESCRIBE(GuardFollower, FIELDS(speed, distance, onJoin), STATE(work, target))

private:
    void OnLateFrame(const Frame& frame) override;

    void KeepUp();
    Routine BlockWhenClearOf(Handle<Node> hero);
};

}  // namespace MiniGames::Snake
