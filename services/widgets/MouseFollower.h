#pragma once

#include "platform/scene/Component.h"

/// Keeps a node of a screen canvas under the pointer.
class MouseFollower : public Component {
public:
    /// In interface units.
    Vec2 offset{0};

    void UpdatePosition();

    DESCRIBE(MouseFollower, FIELDS(offset), METHODS(UpdatePosition))

private:
    void OnFrame(const Frame&) override { UpdatePosition(); }
};
