#pragma once

#include "platform/animation/Pose.h"

/// How far one run of a clip has come. Without a clip it is finished from the start.
struct Playhead {
    const Pose::BoundClip* bound = nullptr;
    float time = 0;
    /// How many of the clip's events lie behind it.
    size_t eventsPassed = 0;
    bool finished = bound == nullptr;

    /// Adds the events that it passes to `due`, however long the step.
    void Advance(float seconds, std::vector<const Call*>& due);
    bool IsLooping() const { return bound && bound->clip->loop; }
};
