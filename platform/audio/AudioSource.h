#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"

enum class AudioChannel { Sounds, Music, Voices };

/// Plays clips, on real time and from no place in particular. It falls silent when it is switched off, and drops what
/// it is asked to play meanwhile.
class AudioSource : public Component {
public:
    /// A new clip is heard from the next Play; the other fields act at once.
    Asset<AudioClip> clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    /// Muffles it, as if behind a door.
    bool lowPass = false;
    AudioChannel channel = AudioChannel::Sounds;
    bool playOnActivation = false;

    /// Plays `clip` from its beginning, in place of what the last Play started.
    void Play();
    /// Plays a clip once, at the present pitch, over whatever else is playing.
    void PlayOneShot(const Asset<AudioClip>& oneShot);
    void Stop();
    /// Follows the scene's clock, so the answer is the same with and without an output.
    bool IsPlaying() const;

    DESCRIBE(AudioSource, FIELDS(clip, volume, pitch, loop, lowPass, channel, playOnActivation),
             METHODS(Play, PlayOneShot, Stop, IsPlaying))

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
};
