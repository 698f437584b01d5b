#pragma once

#include <cstdint>
#include <future>
#include <map>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/Playback.h"

class Scene;

/// Makes a scene heard, through OpenAL. It only reads the scene. There is one at a time; without a sound device it is
/// silent.
class AudioOutput {
public:
    enum class Kind {
        System,
        /// Mixes into memory, on request.
        Loopback
    };
    static constexpr int kLoopbackRate = 44100;

    explicit AudioOutput(Kind kind = Kind::System);
    AudioOutput(const AudioOutput&) = delete;
    ~AudioOutput();

    /// Call after each frame: starts, adjusts and stops voices until they match what the scene is playing.
    void Follow(Scene& scene);
    void SetPaused(bool paused);
    /// The loopback's next stretch of the mix: left and right samples in turn.
    std::vector<float> Render(float seconds);

private:
    struct Buffer {
        unsigned name = 0;
        std::future<AudioClip::Samples> decoding;
        bool isLong = false;
    };
    struct Voice {
        unsigned source = 0;
        const Buffer* buffer = nullptr;
        bool ringsOut = false;
        bool muted = false;
    };

    void Adjust(Voice& voice, const Playback& playback) const;
    void Start(const Playback& playback);
    /// Winds down a voice that is no longer asked for, and tells whether it is gone.
    static bool Retire(Voice& voice);
    /// Null while the clip is still being decoded.
    const Buffer* ReadyBuffer(const AudioClip& clip);
    void DropUnusedLongBuffers(const std::vector<Playback>& playbacks);

    Kind _kind;
    /// An ALCdevice, whose tag differs between versions of the library.
    void* _device = nullptr;
    unsigned _lowPass = 0;
    bool _paused = false;
    std::map<std::uint64_t, Voice> _voices;
    std::map<std::string, Buffer> _buffers;
};
