#pragma once

#include "state/database/Table.h"

/// One rung of a ladder, with the prices of reaching it.
struct UpgradeStep {
    float value = 0;
    int coinPrice = 0;
    int goldPrice = 0;

    DESCRIBE(UpgradeStep, FIELDS(value, coinPrice, goldPrice))
};
