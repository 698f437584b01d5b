/*
 * Tracks how far a research has come and what its next step offers. Because currStep names the
 * last finished step, everything about the coming one is read from currStep + 1, which is row 0
 * for a fresh item.
 */
#pragma once

#include "platform/data/Asset.h"
#include "platform/ui/Sprite.h"
#include "services/localization/TextId.h"
#include "state/database/Table.h"
#include "state/numbers/ValueFormat.h"

struct ResearchUpgradeLevel {
    float value = 0;
    int goldPrice = 0;
    /// Seconds of real time.
    float timeToResearch = 0;

    DESCRIBE(ResearchUpgradeLevel, FIELDS(value, goldPrice, timeToResearch))
};

/// A ladder whose steps cost gold and then take real time in a research slot.
struct ResearchItem : ValueFormat {
    std::string ident;
    Asset<Sprite> icon;
    TextId localizationId;
    bool nowStudying = false;
    /// The last completed step; -1 while nothing is researched.
    int currStep = -1;
    Table<ResearchUpgradeLevel> steps;

    // The test is needed because -1 is no valid index and at() would throw.
    float GetValue() const { return currStep < 0 ? 0 : steps.at(currStep).value; }
    bool IsMax() const { return currStep >= steps.LastIndex(); }
    // Ends the study in every case, but on the last step the index stays put and so never leaves
    // the ladder.
    void StepUp() {
        nowStudying = false;
        if (!IsMax()) ++currStep;
    }

    float GetNextStepValue() const { return NextStep().value; }
    float GetTimeToStepUp() const { return NextStep().timeToResearch; }
    int GetUpgradeGoldPrice() const { return NextStep().goldPrice; }
    std::string GetValueInfo() const { return ValueText(GetValue()); }
    std::string GetNextValueInfo() const { return ValueText(GetNextStepValue()); }

    DESCRIBE(ResearchItem, BASE(ValueFormat), FIELDS(ident, icon, localizationId, currStep, steps), STATE(nowStudying))

private:
    // Throws on the last step, so the getters built on it need IsMax() to be false.
    const ResearchUpgradeLevel& NextStep() const { return steps.at(currStep + 1); }
};
