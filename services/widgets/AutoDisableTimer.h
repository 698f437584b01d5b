#pragma once

#include "platform/scene/Component.h"

/// Switches its node off after a delay. Once started, it counts again whenever it is enabled.
class AutoDisableTimer : public Component {
public:
    enum class TimeType { ScaledTime, UnscaledTime };

    TimeType timeType = TimeType::UnscaledTime;
    bool startOnEnable = true;
    float delayTime = 1;
    /// Whatever disables it also switches its node off, so that it does not come back with its parent.
    bool disableOnDisable = false;

    void StartDisableTimer() { _process = true; }
    void ResetTimer() { _timer = delayTime; }

    DESCRIBE(AutoDisableTimer, FIELDS(timeType, startOnEnable, delayTime, disableOnDisable), STATE(_process, _timer),
             METHODS(StartDisableTimer, ResetTimer))

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame(const Frame& frame) override;

    bool _process = false;
    float _timer = 0;
};
