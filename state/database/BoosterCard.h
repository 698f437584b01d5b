#pragma once

#include "platform/data/Asset.h"
#include "platform/ui/Sprite.h"
#include "services/localization/TextId.h"
#include "state/numbers/ValueFormat.h"

/// A passive bonus that acts while it lies in a card slot.
struct BoosterCard : ValueFormat {
    static constexpr int kTopLevel = 4;

    std::string ident;
    Asset<Sprite> cardIcon;
    TextId nameId;
    TextId descrLocalizationId;
    bool isActive = false;
    int cardLevel = 0;
    /// Copies held.
    int cardCount = 0;
    std::vector<float> effectValues;

    /// 0 while not in a slot.
    float GetValue() const { return isActive ? effectValues.at(cardLevel) : 0; }
    bool IsMaxUpgrade() const { return cardLevel >= kTopLevel; }
    std::string GetValueInfo() const { return ValueText(effectValues.at(cardLevel)); }
    std::string GetNextValueInfo() const { return ValueText(effectValues.at(cardLevel + 1)); }

    DESCRIBE(BoosterCard, BASE(ValueFormat), FIELDS(ident, cardIcon, nameId, descrLocalizationId, effectValues),
             STATE(isActive, cardLevel, cardCount))
};
