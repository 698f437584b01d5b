#pragma once

#include "platform/data/Asset.h"
#include "platform/data/Describe.h"
#include "platform/ui/Sprite.h"
#include "services/localization/TextId.h"
#include "services/localization/Tr.h"

/// A milestone that is reached once and has a permanent effect.
struct Perk {
    std::string ident;
    Asset<Sprite> icon;
    TextId nameLocalizId;
    /// What earns it, and what it gives.
    TextId goalId;
    TextId descrId;
    bool isCompleted = false;
    int currProgress = 0;
    int targetProgress = 1;
    bool newIndicator = false;

    std::string GetPerkName() const { return TrUpper(nameLocalizId); }

    DESCRIBE(Perk, FIELDS(ident, icon, nameLocalizId, goalId, descrId, targetProgress),
             STATE(isCompleted, currProgress, newIndicator))
};
