#pragma once

#include "platform/scene/Event.h"

/// Takes the back key while it is the topmost of its kind on the screen, even with nothing bound. Code that asks Input
/// later in that frame does not see the key, so one press closes one thing.
class BackKey : public Component {
public:
    Event onBack;

    /// False when none is there, or when something else that blocks the whole screen lies over it.
    static bool PressTopmost();

    DESCRIBE(BackKey, FIELDS(onBack))
};
