#pragma once

#include <set>

#include "tools/playtest/minigames/ScriptedPlayer.h"

/// Makes for the nearest gap in the next row of obstacles.
class RiderPlayer : public ScriptedPlayer {
public:
    explicit RiderPlayer(Playtest& game);

private:
    Touch Decide() override;
    static std::set<int> BlockedLanesAfter(float z);

    Vec2 _left;
    Vec2 _right;
    int _lane;
    bool _justTapped = false;
};
