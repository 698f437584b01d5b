#pragma once

#include "platform/scene/Component.h"

/// Claims one of the two rewards of the pass row that is its parent.
class BattlePassButton : public Component {
public:
    bool isPremiumButton = false;

    void Click();

    DESCRIBE(BattlePassButton, FIELDS(isPremiumButton), METHODS(Click))
};
