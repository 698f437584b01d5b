/*
 * Keeps two independent ladders, speed and capacity, each with its own current step. Values come
 * from the current row and upgrade prices from the next one.
 */
#pragma once

#include "state/database/UpgradeStep.h"
#include "state/numbers/Numbers.h"

/// The speed and capacity ladders of the gold mine, the gem mine or the forge.
struct Mine {
    std::string ident;
    int currSpeedStep = 0;
    int currCapacityStep = 0;
    Table<UpgradeStep> speedSteps;
    Table<UpgradeStep> capacitySteps;

    bool IsSpeedMax() const { return currSpeedStep >= speedSteps.LastIndex(); }
    bool IsCapacityMax() const { return currCapacityStep >= capacitySteps.LastIndex(); }
    float GetSpeedValue() const { return speedSteps.at(currSpeedStep).value; }
    // Rows store values as floats, but capacity is handed out as a whole number.
    int GetCapacityValue() const { return Truncate(capacitySteps.at(currCapacityStep).value); }
    // Valid only below the last step; beyond it at() throws, so test IsSpeedMax() first.
    int GetSpeedUpgradePrice() const { return speedSteps.at(currSpeedStep + 1).goldPrice; }
    int GetCapacityUpgradePrice() const { return capacitySteps.at(currCapacityStep + 1).goldPrice; }

    DESCRIBE(Mine, FIELDS(ident, speedSteps, capacitySteps), STATE(currSpeedStep, currCapacityStep))
};
