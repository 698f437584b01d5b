#pragma once

#include "platform/data/Asset.h"
#include "platform/data/Describe.h"
#include "platform/ui/Sprite.h"
#include "services/localization/TextId.h"

/// A counter of events with tiers to claim. Progress beyond a tier carries over into the next.
struct Achievement {
    std::string ident;
    Asset<Sprite> icon;
    TextId nameId;
    /// Tiers claimed.
    int currStep = 0;
    /// Events since the game began.
    int currProgress = 0;
    /// These three have an entry for each tier.
    std::vector<int> progressStep;
    std::vector<int> goldReward;
    std::vector<int> gemReward;

    /// Progress inside the current tier.
    int GetCurrProgress() const;
    int GetTargetProgress() const { return progressStep.at(currStep); }
    bool IsCompleted() const { return currStep >= std::ssize(progressStep); }
    bool CanClaim() const { return !IsCompleted() && GetCurrProgress() >= GetTargetProgress(); }
    void AchievementAddStep() { ++currStep; }

    DESCRIBE(Achievement, FIELDS(ident, icon, nameId, progressStep, goldReward, gemReward),
             STATE(currStep, currProgress))
};
