#include "platform/animation/Playhead.h"

namespace {

/// Frame times that should add up to a key's time may fall short of it by a rounding error.
constexpr float kSlack = 1e-5f;

}  // namespace

void Playhead::Advance(float seconds, std::vector<const Call*>& due) {
    if (finished || seconds <= 0) return;
    const AnimationClip& clip = *bound->clip;
    time += seconds;
    while (true) {
        while (eventsPassed < clip.events.size() && clip.events[eventsPassed].time <= time + kSlack) {
            due.push_back(&clip.events[eventsPassed++].call);
        }
        if (time + kSlack < clip.length) return;
        if (!clip.loop) break;
        time -= clip.length;
        eventsPassed = 0;
    }
    time = clip.length;
    finished = true;
}
