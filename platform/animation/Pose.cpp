/*
 * Binds clips to channels and passes blending and writing on to them. Clips that move the same
 * property share one channel, which is how their weights meet in a single value.
 */
#include "platform/animation/Pose.h"

void Pose::BoundClip::Blend(float time, float weight) const {
    for (const Link& link : links) link.channel->Blend(*link.track, time, weight);
}

void Pose::BoundClip::Show(float time) const {
    Blend(time, 1);
    for (const Link& link : links) link.channel->Apply();
}

void Pose::BoundClip::ShowEndQuietly() const {
    for (const auto& [track, channel] : links) {
        // Switching nodes or choices is a visible act of its own, so only blended numbers are
        // written.
        if (track->property.kind == AnimatedProperty::Kind::Active || !track->choices.empty()) continue;
        channel->Blend(*track, clip->length, 1);
        channel->Apply();
    }
}

const Pose::BoundClip& Pose::Bind(const Asset<AnimationClip>& clip, Node& animated) {
    for (const auto& bound : _clips) {
        if (bound->clip == clip) return *bound;
    }
    // Held by pointer, so the address that playheads keep stays valid as the list grows. It is
    // listed before its tracks are looked up, so a missing property is reported once and not on
    // each call.
    BoundClip& bound = *_clips.emplace_back(new BoundClip{clip});
    for (const Track& track : clip->tracks) {
        Guarded([&] {
            if (Channel* channel = ChannelFor(track, animated)) bound.links.push_back({&track, channel});
        });
    }
    return bound;
}

Channel* Pose::ChannelFor(const Track& track, Node& animated) {
    for (const auto& channel : _channels) {
        if (channel->Drives(track.property)) return channel.get();
    }
    const std::optional<Channel> channel = Channel::For(track, animated);
    return channel ? _channels.emplace_back(new Channel(*channel)).get() : nullptr;
}

void Pose::EndLayer() {
    for (const auto& channel : _channels) channel->EndLayer();
}

void Pose::Apply() {
    for (const auto& channel : _channels) {
        // Must come first, so that Apply knows which lanes to take back to rest.
        channel->Release();
        channel->Apply();
    }
}
