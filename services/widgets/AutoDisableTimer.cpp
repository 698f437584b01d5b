/*
 * Refills the countdown on enable and switches the node off once it has run out.
 */
#include "services/widgets/AutoDisableTimer.h"

#include "services/widgets/RanOut.h"

REGISTER(AutoDisableTimer)

void AutoDisableTimer::OnEnable() {
    ResetTimer();
    if (startOnEnable) StartDisableTimer();
}

void AutoDisableTimer::OnDisable() {
    if (disableOnDisable) node->SetActive(false);
}

void AutoDisableTimer::OnFrame(const Frame& frame) {
    const float seconds = timeType == TimeType::ScaledTime ? frame.delta : frame.realDelta;
    // `_process` is tested first, so that no time is used up before the start.
    if (_process && RanOut(_timer, seconds)) node->SetActive(false);
}
