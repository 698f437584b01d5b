#pragma once

#include "platform/scene/Component.h"

/// Keeps its node at one rotation in the world, however its parent turns.
class PlayerUiElementFixedRotate : public Component {
public:
    Vec3 euler{0};

    DESCRIBE(PlayerUiElementFixedRotate, FIELDS(euler))

private:
    void OnLateFrame(const Frame& frame) override;
};
