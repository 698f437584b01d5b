#include "platform/ui/widgets/Button.h"

REGISTER(Button)

void Button::OnPointerClick(const PointerEvent&) {
    onClick.Invoke();
}

void Button::Apply(Placement& placement) const {
    placement.greyed |= !interactable;
    if (!_pressed || !_under) return;
    placement.box.max.y -= sink;
    placement.sunk += sink;
}
