/*
 * Eases the node's scale to 1 by its age: with a delay of 0.1 and 0.2 seconds, age 0.2 is halfway.
 */
#include "platform/ui/widgets/PopIn.h"

#include "platform/animation/Curve.h"

REGISTER(PopIn)

void PopIn::Play() {
    _age = 0;
    Show();
}

void PopIn::OnFrame(const Frame& frame) {
    if (_age >= delay + seconds) return;
    _age += frame.realDelta;
    Show();
}

void PopIn::Show() {
    const float progress = seconds > 0 ? Clamp01((_age - delay) / seconds) : 1;
    node->SetLocalScale(glm::mix(fromScale, 1.f, Eased(Ease::Overshoot, progress)));
}
