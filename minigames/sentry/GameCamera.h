#pragma once

#include "platform/scene/Component.h"

namespace MiniGames::Sentry {

/// Fits the camera, its first child, to the screen: a taller one sees more, most of it below.
class GameCamera : public Component {
public:
    DESCRIBE(GameCamera)

private:
    void OnStart() override;
};

}  // namespace MiniGames::Sentry
