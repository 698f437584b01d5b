#pragma once

#include <deque>
#include <vector>

#include "tools/playtest/minigames/ScriptedPlayer.h"

/// Pictures a few curves ahead, and takes a safe one towards a guard on the screen, or else round the field.
class SnakePlayer : public ScriptedPlayer {
public:
    explicit SnakePlayer(Playtest& game);

private:
    /// One turn to a move: -1 left, 0 none, 1 right.
    using Turns = std::deque<int>;

    struct Sight {
        /// The hero, then his tail.
        std::vector<Vec3> column;
        Vec3 heading;
        float speed;
        std::vector<Vec3> obstacles;
        std::vector<Vec3> goals;
    };

    Touch Decide() override;
    Sight Look();
    static float Cost(const Sight& sight, const Turns& turns);

    Vec2 _left;
    Vec2 _right;
    /// Decided, and not yet made.
    Turns _coming = Turns(kMovesOfDelay, 0);
    size_t _corner = 0;
};
