#pragma once

#include "platform/scene/Component.h"

namespace MiniGames::Snake {

/// Stays straight above its target.
class GameCamera : public Component {
public:
    Handle<Node> target;

    DESCRIBE(GameCamera, FIELDS(target))

private:
    void OnLateFrame(const Frame& frame) override;
};

}  // namespace MiniGames::Snake
