/*
 * Counts real seconds while running and fires the event at the end; a new start sets the full
 * delay again.
 */
#include "services/widgets/Timer.h"

#include "services/widgets/RanOut.h"

REGISTER(Timer)

void Timer::StartTimer(std::optional<float> afterSec) {
    _time = afterSec.value_or(delayTime);
    _work = true;
}

void Timer::OnEnable() {
    if (activationType == ActivationType::OnEnable) StartTimer();
}

void Timer::OnFrame(const Frame& frame) {
    if (!_work || !RanOut(_time, frame.realDelta)) return;
    // Stopped before the event, so that a listener may start the timer again without this undoing
    // it.
    StopTimer();
    targetEvent.Invoke();
}
