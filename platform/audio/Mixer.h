#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/audio/Playback.h"
#include "platform/scene/SceneSystem.h"

/// The scene's volume channels and everything that its sources are playing. It makes no sound: AudioOutput does.
class Mixer : public SceneSystem {
public:
    static constexpr float kFullDecibels = 0;
    static constexpr float kSilentDecibels = -80;

    static Mixer& Current();

    /// The channels are "Sounds_Volume", "Music_Volume" and "Voices_Volume"; any other name throws.
    void SetVolume(std::string_view channel, float decibels);
    float Volume(std::string_view channel) const;

    /// How often a clip was started in this scene, heard or not.
    int TimesPlayed(const std::string& clip) const;
    /// The same for all clips together.
    int TimesPlayed() const;
    /// What is to be heard now.
    std::vector<Playback> Playbacks() const;

private:
    friend class AudioSource;

    enum class Role { Clip, OneShot };
    struct Playing {
        std::uint64_t id;
        Handle<AudioSource> source;
        Asset<AudioClip> clip;
        Role role;
        float startPitch;
        /// The same sound began in the same frame; together they would only be too loud.
        bool doubled = false;
        bool fresh = true;
        float position = 0;

        float Pitch() const { return role == Role::Clip ? source->pitch : startPitch; }
        bool Loops() const { return role == Role::Clip && source->loop; }
        bool IsFinished() const { return !Loops() && position >= clip->Seconds(); }
    };

    void Start(AudioSource& source, const Asset<AudioClip>& clip, Role role);
    void StopClip(const AudioSource& source);
    void StopAll(const AudioSource& source);
    bool IsPlaying(const AudioSource& source) const;

    void OnLayout(const Frame& frame) override;
    float Gain(const AudioSource& source) const;

    /// Shared by all scenes, since an output may outlive one.
    static inline std::uint64_t _lastId = 0;

    std::array<float, 3> _decibels{};
    std::vector<Playing> _playing;
    std::map<std::string, int> _timesPlayed;
};
