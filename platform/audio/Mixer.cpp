/*
 * Keeps the list of what is playing and moves it on by real time, so the end of a clip is decided
 * here and not by the output. AudioSource adds and removes entries, OnLayout advances them, and
 * Playbacks turns them into what an output is to render. Channel volumes stay in decibels until
 * Gain makes a linear factor of them.
 */
#include "platform/audio/Mixer.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/Scene.h"

namespace {

/// In the order of AudioChannel.
constexpr std::array<std::string_view, 3> kChannelNames = {"Sounds_Volume", "Music_Volume", "Voices_Volume"};

size_t ChannelIndex(std::string_view name) {
    const auto found = std::ranges::find(kChannelNames, name);
    if (found == kChannelNames.end()) throw std::invalid_argument(fmt::format("The mixer has no channel '{}'", name));
    return static_cast<size_t>(found - kChannelNames.begin());
}

}  // namespace

Mixer& Mixer::Current() {
    return Scene::Current().System<Mixer>();
}

void Mixer::SetVolume(std::string_view channel, float decibels) {
    _decibels[ChannelIndex(channel)] = decibels;
}

float Mixer::Volume(std::string_view channel) const {
    return _decibels[ChannelIndex(channel)];
}

int Mixer::TimesPlayed(const std::string& clip) const {
    const auto found = _timesPlayed.find(clip);
    return found == _timesPlayed.end() ? 0 : found->second;
}

int Mixer::TimesPlayed() const {
    int total = 0;
    for (const auto& [clip, times] : _timesPlayed) total += times;
    return total;
}

std::vector<Playback> Mixer::Playbacks() const {
    std::vector<Playback> playbacks;
    for (const Playing& playing : _playing) {
        // A doubled playing is left out here but stays in the list, so its source still counts as
        // playing.
        if (playing.doubled || !playing.source) continue;
        playbacks.push_back({.id = playing.id,
                             .clip = playing.clip.Get(),
                             .gain = Gain(*playing.source),
                             .pitch = playing.Pitch(),
                             .loop = playing.Loops(),
                             .lowPass = playing.source->lowPass,
                             .finished = playing.IsFinished()});
    }
    return playbacks;
}

void Mixer::Start(AudioSource& source, const Asset<AudioClip>& clip, Role role) {
    Playing started{++_lastId, &source, clip, role, source.pitch};
    // If three sources start the same click before the next OnLayout, the first is heard and the
    // other two are doubled. A loop is never doubled.
    started.doubled = !started.Loops() && std::ranges::any_of(_playing, [&](const Playing& other) {
        return other.fresh && !other.doubled && other.clip == clip;
    });
    _playing.push_back(std::move(started));
    // Doubled playings count as well. The clip must not be empty, which the callers in AudioSource
    // check.
    ++_timesPlayed[clip->Name()];
}

void Mixer::StopClip(const AudioSource& source) {
    // The id vanishes from Playbacks without `finished` being set, which makes the output mute the
    // voice instead of letting it ring out.
    std::erase_if(_playing,
                  [&](const Playing& playing) { return playing.source == &source && playing.role == Role::Clip; });
}

void Mixer::StopAll(const AudioSource& source) {
    std::erase_if(_playing, [&](const Playing& playing) { return playing.source == &source; });
}

bool Mixer::IsPlaying(const AudioSource& source) const {
    return std::ranges::any_of(
        _playing, [&](const Playing& playing) { return playing.source == &source && !playing.IsFinished(); });
}

void Mixer::OnLayout(const Frame& frame) {
    // What finishes stays for one more frame, which is how the output tells it from what was stopped.
    std::erase_if(_playing, [](const Playing& playing) { return !playing.source || playing.IsFinished(); });
    // Entries whose source has gone are out of the list by now; Pitch and Loops follow the source
    // without a check.
    for (Playing& playing : _playing) {
        // This frame's time went by before it began.
        if (std::exchange(playing.fresh, false)) continue;
        // Pitch scales the time: at 2, a clip of one second ends after half a second.
        playing.position += frame.realDelta * playing.Pitch();
        // Subtracting keeps the overshoot: 2.1 in a clip of 2 seconds goes on from 0.1.
        if (playing.Loops() && playing.position >= playing.clip->Seconds()) playing.position -= playing.clip->Seconds();
    }
}

float Mixer::Gain(const AudioSource& source) const {
    const float decibels = _decibels[static_cast<size_t>(source.channel)];
    // -20 decibels give a factor of 0.1 and 0 give 1. The formula would still give 0.0001 at -80,
    // so silence is a case of its own.
    return decibels <= kSilentDecibels ? 0 : std::clamp(source.volume, 0.f, 1.f) * std::pow(10.f, decibels / 20);
}
