#include "platform/ui/widgets/PopIn.h"

REGISTER(PopIn)

namespace {

/// Goes from 0 to 1, a little past it on the way.
float Overshoot(float progress) {
    constexpr float kSwing = 1.7f;
    const float left = progress - 1;
    return 1 + left * left * ((kSwing + 1) * left + kSwing);
}

}  // namespace

void PopIn::Play() {
    Show(seconds > 0 ? 0 : 1);
}

void PopIn::OnFrame(const Frame& frame) {
    if (_progress < 1) Show(_progress + frame.realDelta / seconds);
}

void PopIn::Show(float progress) {
    _progress = Clamp01(progress);
    node->SetLocalScale(glm::mix(fromScale, 1.f, Overshoot(_progress)));
}
