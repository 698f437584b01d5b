#pragma once

#include "platform/scene/Component.h"

namespace MiniGames {

/// Opens its node's camera up on a screen taller than 9:16, so that no player sees less to the sides.
class KeepViewWidth : public Component {
public:
    DESCRIBE(KeepViewWidth)

private:
    void OnStart() override;
};

}  // namespace MiniGames
