#pragma once

#include "platform/scene/Component.h"

namespace MiniGames::Rider {

/// Follows its target at a fixed offset.
class GameCamera : public Component {
public:
    Handle<Node> target;
    Vec3 offset{0};

    DESCRIBE(GameCamera, FIELDS(target, offset))

private:
    void OnLateFrame(const Frame& frame) override;
};

}  // namespace MiniGames::Rider
