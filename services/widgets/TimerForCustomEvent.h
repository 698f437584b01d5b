#pragma once

#include "services/widgets/Timer.h"

/// A Timer that stops when it is switched off.
class TimerForCustomEvent : public Timer {
public:
    DESCRIBE(TimerForCustomEvent, BASE(Timer))

private:
    void OnDisable() override;
};
