/*
 * Holds two separate ladders, effect and duration, each with its own step index that starts at 0.
 * Values are read at the current step and prices at the one after it, so at step 2 the price comes
 * from row 3.
 */
#pragma once

#include "platform/data/Asset.h"
#include "platform/ui/Sprite.h"
#include "services/localization/TextId.h"
#include "state/database/UpgradeStep.h"

/// The ladders of a timed bonus: its effect in percent and its duration in minutes. Provider runs its timer.
struct Buff {
    std::string ident;
    Asset<Sprite> icon;
    TextId nameId;
    TextId descrId;
    int currEffectStep = 0;
    int currDurationStep = 0;
    Table<UpgradeStep> effectSteps;
    Table<UpgradeStep> durationSteps;

    // An empty ladder has a last index of -1 and so counts as complete.
    bool IsEffectMax() const { return currEffectStep >= effectSteps.LastIndex(); }
    bool IsDurationMax() const { return currDurationStep >= durationSteps.LastIndex(); }
    float GetEffectValue() const { return effectSteps.at(currEffectStep).value; }
    float GetDurationValue() const { return durationSteps.at(currDurationStep).value; }
    // Ask only while IsEffectMax() is false: on the last step there is no next row, and at()
    // throws.
    int GetEffectUpgradePrice() const { return effectSteps.at(currEffectStep + 1).goldPrice; }
    int GetDurationUpgradePrice() const { return durationSteps.at(currDurationStep + 1).goldPrice; }

    DESCRIBE(Buff, FIELDS(ident, icon, nameId, descrId, effectSteps, durationSteps),
             STATE(currEffectStep, currDurationStep))
};
