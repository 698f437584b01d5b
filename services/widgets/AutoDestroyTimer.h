/*
 * Holds the settings and the countdown. The delay is copied into `_timer` on wake, so a later
 * change to `delayTime` does not move the end.
 */
#pragma once

#include "platform/scene/Component.h"

/// Destroys its node a while after it woke.
class AutoDestroyTimer : public Component {
public:
    enum class DeltaTime { Scaled, Unscaled };

    DeltaTime deltaTime = DeltaTime::Unscaled;
    float delayTime = 1;

    DESCRIBE(AutoDestroyTimer, FIELDS(deltaTime, delayTime), STATE(_timer))

private:
    void OnWake() override { _timer = delayTime; }
    void OnFrame(const Frame& frame) override;

    float _timer = 0;
};
