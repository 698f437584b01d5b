/*
 * Takes the claimed tiers off the total: 25 events with a first tier of 10 claimed leave 15.
 */
#include "state/database/Achievement.h"

#include "state/numbers/Numbers.h"

int Achievement::GetCurrProgress() const {
    int progress = currProgress;
    for (int tier = 0; tier < currStep; ++tier) progress = SaturatingAdd(progress, -progressStep.at(tier));
    return progress;
}
