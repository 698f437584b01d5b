#pragma once

#include "platform/animation/Track.h"
#include "platform/data/Asset.h"
#include "platform/scene/Call.h"

/// Keyframes and timed calls, shared by all who play them. It is a file below data/animations, or written in place.
class AnimationClip {
public:
    struct TimedCall {
        float time;
        Call call;
    };

    static std::shared_ptr<AnimationClip> Load(const Data& source);
    /// The contents of the file below data/animations that `source` names, or else `source` itself.
    static Data Resolve(const Data& source);

    /// Throws when a call has nobody to go to from `animated`, or a track nothing to move.
    void Check(Node& animated) const;

    float length = 0;
    bool loop = false;
    std::vector<Track> tracks;
    /// In order of time.
    std::vector<TimedCall> events;

private:
    void ReadEvents(const Data& data);
    void ReadLength(const Data& data);
};
