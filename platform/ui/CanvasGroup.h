#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/Placement.h"

/// Fades its node and all below it together, and can keep the pointer from them.
class CanvasGroup : public Component, public CanvasEffect {
public:
    /// At 0 nothing of the group shows or takes the pointer.
    float alpha = 1;
    /// Off, the controls inside ignore the pointer but still cover what is beneath.
    bool interactable = true;
    /// Off, the pointer goes through the whole group.
    bool blocksPointer = true;

    void Apply(Placement& placement) const override;

    DESCRIBE(CanvasGroup, FIELDS(alpha, interactable, blocksPointer))
};
