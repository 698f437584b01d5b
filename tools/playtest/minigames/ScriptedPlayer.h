#pragma once

#include <functional>
#include <optional>

#include "tools/playtest/Playtest.h"

/// Plays with one finger and no better than a person: six moves a second, each a third of a second after the picture
/// that it answers.
class ScriptedPlayer {
public:
    void PlayUntil(const std::function<bool()>& isOver);

protected:
    static constexpr int kFramesPerMove = 10;
    static constexpr int kMovesOfDelay = 2;
    static constexpr float kMoveSeconds = kFramesPerMove * Playtest::kFrameSeconds;
    static constexpr float kReactionSeconds = kMovesOfDelay * kMoveSeconds;

    /// Where the finger goes; nothing lifts it.
    using Touch = std::optional<Vec2>;
    enum class Finger { Taps, Holds };

    ScriptedPlayer(Playtest& game, Finger finger) : _game(game), _finger(finger) {}
    ~ScriptedPlayer() = default;

    /// The middle of the control whose path ends that way.
    Vec2 ControlAt(const std::string& path) const;
    /// Where a point of the world shows, if it does.
    static std::optional<Vec2> OnScreen(Vec3 point);

private:
    virtual Touch Decide() = 0;
    void Perform(const Touch& touch);

    Playtest& _game;
    Finger _finger;
    Touch _held;
};
