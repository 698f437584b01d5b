#pragma once

#include <optional>

#include "platform/scene/Event.h"

/// Fires an event once a delay of real time has passed. While switched off it only pauses.
class Timer : public Component {
public:
    enum class ActivationType { OnEnable, NeedActivation };

    ActivationType activationType = ActivationType::OnEnable;
    float delayTime = 1;
    /// Only a note for designers: a timer always fires once for each start.
    bool onlyOnce = false;
    Event targetEvent;

    void StartTimer(std::optional<float> afterSec = {});
    void StopTimer() { _work = false; }

    DESCRIBE(Timer, FIELDS(activationType, delayTime, onlyOnce, targetEvent), STATE(_time, _work),
             METHODS(StartTimer, StopTimer))

private:
    void OnEnable() override;
    void OnFrame(const Frame& frame) override;

    float _time = 0;
    bool _work = false;
};
