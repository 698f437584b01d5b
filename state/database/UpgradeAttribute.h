#pragma once

#include "platform/data/Asset.h"
#include "platform/ui/Sprite.h"
#include "services/localization/TextId.h"
#include "state/database/UpgradeStep.h"
#include "state/numbers/ValueFormat.h"

/// A hero, formation or income parameter. It climbs one ladder by permanent steps, bought with gold in the hub, and by
/// level-only steps, bought with coins.
struct UpgradeAttribute : ValueFormat {
    std::string ident;
    Asset<Sprite> icon;
    TextId nameId;
    TextId descrId;
    bool opened = false;
    int priceForOpen = 0;
    int staticStep = 0;
    int runtimeStep = 0;
    Table<UpgradeStep> steps;

    /// 0 while not opened.
    float GetValue() const { return opened ? steps.at(CurrentStep()).value : 0; }
    bool IsMax() const { return CurrentStep() >= steps.LastIndex(); }
    void StaticStepUp() { ++staticStep; }
    /// Also gives the hero at once what the step adds.
    void RuntimeStepUp();

    /// The price of opening it, or of the next permanent step.
    int GetUpgradeGoldPrice() const { return opened ? steps.at(staticStep + 1).goldPrice : priceForOpen; }
    /// The price of the next level-only step. These prices start again in every level.
    int GetUpgradeCoinPrice() const;
    std::string GetValueInfo() const { return ValueText(GetValue()); }
    std::string GetNextValueInfo() const { return ValueText(steps.at(CurrentStep() + 1).value); }

    DESCRIBE(UpgradeAttribute, BASE(ValueFormat), FIELDS(ident, icon, nameId, descrId, opened, priceForOpen, steps),
             STATE(staticStep, runtimeStep))

private:
    int CurrentStep() const { return staticStep + runtimeStep; }
};
