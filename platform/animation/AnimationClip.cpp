/*
 * Builds a clip from data. Load sorts the entries into the clip's own keys, options shared by its
 * tracks, and the tracks themselves, then reads events and length. The length comes last, because
 * it is measured from the tracks and events. Check later tries the finished clip against a node.
 */
#include "platform/animation/AnimationClip.h"

#include <algorithm>

#include "platform/animation/Channel.h"

namespace {

/// For a loop that only holds a pose.
constexpr float kStillLoopLength = 1;

}  // namespace

Data AnimationClip::Resolve(const Data& source) {
    // Plain text names an asset, so "walk" loads "animations/walk"; anything else is taken as the
    // clip's data itself.
    return source.IsScalar() ? Assets::Load(Data::Scalar("animations/" + source.Text(), true, source.Where())) : source;
}

std::shared_ptr<AnimationClip> AnimationClip::Load(const Data& source) {
    const Data data = Resolve(source);
    Track::Options options;
    std::vector<Data::Entry> tracks;
    for (const auto& [key, value] : data.Entries()) {
        const bool ownKey = key.Text() == "loop" || key.Text() == "length" || key.Text() == "events";
        if (!ownKey && !options.Read(key, value)) tracks.push_back({key, value});
    }

    auto clip = std::make_shared<AnimationClip>();
    clip->loop = data["loop"] && data["loop"].Bool();
    // Tracks are built only after all entries are read, so an option also holds for tracks written
    // before it.
    for (const auto& [name, keys] : tracks) clip->tracks.emplace_back(name, keys, options);
    // Switches go last, because one may stop the very player that is writing the pose.
    std::stable_partition(clip->tracks.begin(), clip->tracks.end(),
                          [](const Track& track) { return track.property.kind != AnimatedProperty::Kind::Active; });
    clip->ReadEvents(data["events"]);
    clip->ReadLength(data["length"]);
    return clip;
}

void AnimationClip::ReadEvents(const Data& data) {
    for (const auto& [time, calls] : data.Entries()) {
        // One time may have a single call or a list of them.
        for (const Data& call : calls.IsScalar() ? std::vector{calls} : calls.Items()) {
            events.push_back({time.Float(), Call(call)});
        }
    }
    // Stable, so calls at the same time keep their written order. ReadLength relies on the last
    // event being the latest.
    std::ranges::stable_sort(events, {}, &TimedCall::time);
}

void AnimationClip::ReadLength(const Data& data) {
    for (const Track& track : tracks) length = std::max(length, track.curve.EndTime());
    if (!events.empty()) length = std::max(length, events.back().time);
    if (data) {
        // With the last key at 1.5 and the last event at 2 the length is 2. Data may ask for 3,
        // which holds the last pose longer, but 1.8 is too short.
        if (data.Float() < length) data.Expected("a length that reaches the last key and event");
        length = data.Float();
    }
    // A loop whose keys all lie at 0 would have no time to run through before it starts over.
    if (loop && length == 0) length = kStillLoopLength;
}

void AnimationClip::Check(Node& animated) const {
    for (const Track& track : tracks) {
        // A track that gets no channel on this node is passed over here.
        if (auto channel = Channel::For(track, animated); channel) channel->CheckChoices(track);
    }
    for (const TimedCall& event : events) event.call.Check(animated);
}
