#pragma once

#include "platform/data/Asset.h"
#include "platform/scene/Component.h"

class Guard;
class Sprite;

/// The widget of one formation slot.
class EscortSlot : public Component {
public:
    Color emptyColor;
    Color fillColor;
    /// Not read.
    Color nonColor;
    Color levelPanelRegularColor;
    Color levelPanelMaxColor;

    /// An inviting slot pulses.
    void ShowEmpty(bool inviting, bool locked);
    void ShowGuard(const Guard& guard);
    void SetDragged(bool dragged);
    void PlayBuyEffect();

    const Asset<Sprite>& Icon() const;
    /// The hand that asks for a tap.
    Node& Hint() const { return At("ClickHelpInformer"); }

    DESCRIBE(EscortSlot, FIELDS(emptyColor, fillColor, nonColor, levelPanelRegularColor, levelPanelMaxColor))

private:
    void SetOccupied(bool occupied);
};
