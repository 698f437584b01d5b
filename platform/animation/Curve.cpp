/*
 * Keeps keys sorted by time and finds a value between two of them, shaped by the later key's ease.
 * Eased maps progress to the share of the way covered.
 */
#include "platform/animation/Curve.h"

#include <algorithm>

namespace {

/// Goes a tenth past the goal before it settles.
float Overshoot(float progress) {
    constexpr float kTension = 1.7f;
    const float left = 1 - progress;
    return 1 + left * left * (kTension - (kTension + 1) * left);
}

/// A fall followed by hops, each half as long and so a quarter as high as the one before.
float Bounce(float progress) {
    // The fall takes 1 and the hops 1, 0.5 and 0.25, which makes 2.75 in all.
    constexpr float kFallsPerCurve = 2.75f;
    float time = progress * kFallsPerCurve;
    if (time < 1) return time * time;
    time -= 1;
    for (const float hop : {1.0f, 0.5f, 0.25f}) {
        // Halfway through the first hop this is 1 - 0.5 * 0.5 = 0.75.
        if (time < hop) return 1 - time * (hop - time);
        time -= hop;
    }
    return 1;
}

}  // namespace

float Eased(Ease ease, float progress) {
    switch (ease) {
        case Ease::Smooth: return progress * progress * (3 - 2 * progress);
        case Ease::Linear: break;
        case Ease::In: return progress * progress;
        case Ease::Out: return progress * (2 - progress);
        case Ease::Overshoot: return Overshoot(progress);
        case Ease::Bounce: return Bounce(progress);
        case Ease::Step: return std::floor(progress);
    }
    return progress;
}

void Curve::AddKey(float time, Vec4 value, Ease ease) {
    // A key with the same time as another goes after it, so the value jumps there to the one added
    // last.
    _keys.insert(std::ranges::upper_bound(_keys, time, {}, &Key::time), {time, value, ease});
}

Vec4 Curve::At(float time) const {
    const auto next = std::ranges::find_if(_keys, [time](const Key& key) { return key.time > time; });
    // The curve must have at least one key.
    if (next == _keys.begin()) return next->value;
    const Key& previous = next[-1];
    if (next == _keys.end()) return previous.value;
    // The next key is strictly later than `time` and the previous one is not, so this never
    // divides by 0.
    const float progress = (time - previous.time) / (next->time - previous.time);
    return previous.value + (next->value - previous.value) * Eased(next->ease, progress);
}
