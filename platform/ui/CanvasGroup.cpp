/*
 * Folds the group's settings into the placement, so inner groups can only restrict further.
 */
#include "platform/ui/CanvasGroup.h"

REGISTER(CanvasGroup)

void CanvasGroup::Apply(Placement& placement) const {
    placement.alpha *= Clamp01(alpha);
    placement.interactable &= interactable;
    placement.takesPointer &= blocksPointer;
}
