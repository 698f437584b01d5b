#include "state/shared/AudioSounds.h"

#include <algorithm>

#include "platform/core/Random.h"

REGISTER(AudioSounds)

namespace {

constexpr float kLowestPitch = 0.87f;
constexpr float kHighestPitch = 1.12f;

}  // namespace

void AudioSounds::PlayTargetSound(const Asset<AudioClip>& clip, float volume, bool randomPitch) {
    // Drawn even for a sound that is dropped, so that the length of a clip cannot change the rules' dice.
    const float pitch = randomPitch ? Random::Float(kLowestPitch, kHighestPitch) : 1;
    const auto free = std::ranges::find_if(sources, [](const AudioSource* source) { return !source->IsPlaying(); });
    if (free == sources.end()) return;
    AudioSource& source = **free;
    source.clip = clip;
    source.volume = volume;
    source.pitch = pitch;
    source.Play();
}
