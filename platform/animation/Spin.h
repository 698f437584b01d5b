#pragma once

#include "platform/scene/Component.h"

/// Turns its node about its own axes for ever.
class Spin : public Component {
public:
    /// Degrees per second.
    Vec3 speed{0, 90, 0};
    bool realTime = false;

    DESCRIBE(Spin, FIELDS(speed, realTime))

private:
    void OnFrame(const Frame& frame) override;
};
