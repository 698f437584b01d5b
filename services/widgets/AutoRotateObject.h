#pragma once

#include "platform/scene/Component.h"

/// Keeps its node turning, on scaled time.
class AutoRotateObject : public Component {
public:
    enum class Space { World, Self };

    /// Degrees a second.
    Vec3 offset{0};
    Space relative = Space::World;

    DESCRIBE(AutoRotateObject, FIELDS(offset, relative))

private:
    void OnFrame(const Frame& frame) override;
};
