/*
 * Clears the running flag on disable, so a half-spent countdown does not resume.
 */
#include "services/widgets/TimerForCustomEvent.h"

REGISTER(TimerForCustomEvent)

void TimerForCustomEvent::OnDisable() {
    StopTimer();
}
