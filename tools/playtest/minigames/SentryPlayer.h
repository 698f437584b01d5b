#pragma once

#include "tools/playtest/minigames/ScriptedPlayer.h"

/// Taps the enemy that is nearest the hero, uses the skills when pressed, and picks up treasure in between.
class SentryPlayer : public ScriptedPlayer {
public:
    explicit SentryPlayer(Playtest& game) : ScriptedPlayer(game, Finger::Taps) {}

private:
    Touch Decide() override;
    Touch ReadySkill() const;
    static Touch Treasure();
};
