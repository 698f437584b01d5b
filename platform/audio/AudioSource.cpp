/*
 * Passes requests to the current scene's mixer and keeps no record of what is playing.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/Mixer.h"

REGISTER(AudioSource)

void AudioSource::Play() {
    if (!IsRunning()) return;
    // Comes before the check for a clip, so Play without one still ends the last clip; one-shots
    // go on.
    Mixer::Current().StopClip(*this);
    if (clip) Mixer::Current().Start(*this, clip, Mixer::Role::Clip);
}

void AudioSource::PlayOneShot(const Asset<AudioClip>& oneShot) {
    if (IsRunning() && oneShot) Mixer::Current().Start(*this, oneShot, Mixer::Role::OneShot);
}

void AudioSource::Stop() {
    Mixer::Current().StopAll(*this);
}

bool AudioSource::IsPlaying() const {
    return Mixer::Current().IsPlaying(*this);
}

void AudioSource::OnEnable() {
    if (playOnActivation) Play();
}
