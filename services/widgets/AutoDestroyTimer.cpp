/*
 * Counts down each frame, in scaled or real seconds, and destroys the node once the time is used
 * up.
 */
#include "services/widgets/AutoDestroyTimer.h"

#include "services/widgets/RanOut.h"

REGISTER(AutoDestroyTimer)

void AutoDestroyTimer::OnFrame(const Frame& frame) {
    if (RanOut(_timer, deltaTime == DeltaTime::Scaled ? frame.delta : frame.realDelta)) node->Destroy();
}
