#pragma once

#include "platform/scene/Component.h"

namespace MiniGames::Snake {

class SnakeGameEngine;

/// The snake's head: the hero, who rides on by himself and is only steered.
class PlayerController : public Component {
public:
    /// Degrees a second.
    static constexpr float kTurnSpeed = 170;

    bool isMove = false;
    float speed = 10;
    Handle<SnakeGameEngine> engine;

    void StartMove() { SetMoving(true); }
    void StopMove() { SetMoving(false); }
    /// Both at once cancel out.
    void Steer(bool left, bool right, float seconds);
    void AddFollowerGuard(Node& go);

    DESCRIBE(PlayerController, FIELDS(speed, engine), STATE(isMove))

private:
    void OnFrame(const Frame& frame) override;
    void OnTriggerEnter(Node& other) override;

    void SetMoving(bool moving);
};

}  // namespace MiniGames::Snake
