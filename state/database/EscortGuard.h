#pragma once

#include "platform/scene/Template.h"
#include "services/localization/TextId.h"

/// A line of guards with what the hub has bought for it.
struct EscortGuard {
    enum class Booster { None, Power, Speed, CriticalChance };
    /// The length of every guard model's list of body colours.
    static constexpr int kBodyColorCount = 6;
    /// Of each of the four parameters, and of all together.
    static constexpr int kMaxUpgradeLevel = 10;
    static constexpr int kMaxUpgradeCount = 4 * kMaxUpgradeLevel;

    std::string ident;
    TextId localizID;
    bool opened = false;
    int priceForOpen = 0;
    Booster activeBooster = Booster::None;
    int powerUpgrade = 0;
    int speedUpgrade = 0;
    int critChanceUpgrade = 0;
    int critDamageUpgrade = 0;
    /// The three variations, and their scales in the hub's previews.
    Template<> model1;
    float scaleForUi1 = 1;
    Template<> model2;
    float scaleForUi2 = 1;
    Template<> model3;
    float scaleForUi3 = 1;
    bool canColoring = false;
    int currBodyColorIndex = 0;

    int GetUpgradeCount() const { return powerUpgrade + speedUpgrade + critChanceUpgrade + critDamageUpgrade; }
    /// Percent of power.
    float GetPowerBonus() const { return powerUpgrade * 3.f; }
    float GetSpeedBonus() const { return speedUpgrade * 0.05f; }
    /// Percentage points.
    float GetCritChanceBonus() const { return critChanceUpgrade * 0.5f; }
    /// Percent of damage.
    float GetCritDamageBonus() const { return critDamageUpgrade * 5.f; }

    DESCRIBE(EscortGuard, FIELDS(ident, localizID, opened, priceForOpen, canColoring),
             FIELDS(model1, scaleForUi1, model2, scaleForUi2, model3, scaleForUi3),
             STATE(activeBooster, powerUpgrade, speedUpgrade, critChanceUpgrade, critDamageUpgrade, currBodyColorIndex))
};
