/*
 * Keeps one OpenAL source for each playing, found by its id, and one buffer for each clip name.
 * Follow drives it: voices whose id has gone are retired, the others adjusted or started, and
 * unused long buffers dropped last. A clip that is still being decoded gets no voice, so the next
 * Follow tries it again. Voices point into the map of buffers, so a buffer must outlive the voices
 * that use it. Without a device `_device` stays null, and the public methods do nothing or give
 * silence.
 */
#include "platform/audio/AudioOutput.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <span>

#include "platform/audio/Mixer.h"
#include "platform/desktop/Descriptor.h"
#include "platform/scene/Scene.h"

namespace {

constexpr int kChannels = 2;
constexpr int kMaxVoices = 64;
/// Longer clips are decoded on another thread, and leave memory when they stop.
constexpr float kLongClipSeconds = 3;
constexpr float kLowPassTrebleGain = 0.004f;
constexpr int kCubicResampler = 2;

/// A machine without a sound card is no fault, but the libraries print a page about it.
ALCdevice* OpenSpeakersQuietly() {
    // The duplicate remembers where standard error went, so that it can be put back after the
    // open. The descriptor belongs to the whole process, so what other threads print meanwhile is
    // lost too.
    const int errors = dup(STDERR_FILENO);
    const Descriptor nowhere("/dev/null", O_WRONLY);
    dup2(nowhere.Number(), STDERR_FILENO);
    ALCdevice* device = alcOpenDevice(nullptr);
    dup2(errors, STDERR_FILENO);
    close(errors);
    return device;
}

ALCcontext* CreateContext(ALCdevice* device, AudioOutput::Kind kind) {
    std::vector<ALCint> attributes = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE};
    if (kind == AudioOutput::Kind::Loopback) {
        // A loopback device has no sound card to take a format from. Stereo floats at this rate
        // are what Render makes room for.
        attributes.insert(attributes.end(), {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                             ALC_FLOAT_SOFT, ALC_FREQUENCY, AudioOutput::kLoopbackRate});
    }
    // The list is made of pairs of name and value, and a single 0 ends it.
    attributes.push_back(0);
    return alcCreateContext(device, attributes.data());
}

bool IsSounding(ALuint source) {
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

}  // namespace

AudioOutput::AudioOutput(Kind kind) : _kind(kind) {
    ALCdevice* device = kind == Kind::Loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : OpenSpeakersQuietly();
    if (!device) return;
    ALCcontext* context = CreateContext(device, kind);
    if (!context) {
        alcCloseDevice(device);
        return;
    }
    // Set only once there is a context as well, so a null check on this one member covers both.
    _device = device;
    alcMakeContextCurrent(context);
    alGenFilters(1, &_lowPass);
    alFilteri(_lowPass, AL_FILTER_TYPE, AL_FILTER_LOWPASS);
    alFilterf(_lowPass, AL_LOWPASS_GAINHF, kLowPassTrebleGain);
}

AudioOutput::~AudioOutput() {
    if (!_device) return;
    // Sources go first, because OpenAL refuses to delete a buffer that a source still holds. All
    // of these calls need the context, so it goes after them.
    for (auto& [id, voice] : _voices) alDeleteSources(1, &voice.source);
    for (auto& [name, buffer] : _buffers) alDeleteBuffers(1, &buffer.name);
    alDeleteFilters(1, &_lowPass);
    ALCcontext* context = alcGetCurrentContext();
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(static_cast<ALCdevice*>(_device));
}

void AudioOutput::Follow(Scene& scene) {
    if (!_device) return;
    const std::vector<Playback> playbacks = scene.System<Mixer>().Playbacks();
    for (auto entry = _voices.begin(); entry != _voices.end();) {
        const bool wanted = std::ranges::find(playbacks, entry->first, &Playback::id) != playbacks.end();
        // Retiring comes before starting, so that voices which have ended make room under
        // kMaxVoices.
        entry = !wanted && Retire(entry->second) ? _voices.erase(entry) : std::next(entry);
    }
    for (const Playback& playback : playbacks) {
        if (const auto entry = _voices.find(playback.id); entry != _voices.end()) {
            Adjust(entry->second, playback);
        } else {
            Start(playback);
        }
    }
    // Must follow the starts: a buffer that has just been decoded has no voice until then and
    // would be deleted.
    DropUnusedLongBuffers(playbacks);
}

void AudioOutput::SetPaused(bool paused) {
    if (!_device || paused == _paused) return;
    _paused = paused;
    // A loopback mixes only when asked, so for it a pause means that Render leaves the mix at zero
    // and does not advance it.
    if (_kind == Kind::Loopback) return;
    (paused ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(static_cast<ALCdevice*>(_device));
}

std::vector<float> AudioOutput::Render(float seconds) {
    // Half a second gives 22050 frames, hence 44100 floats.
    const int frames = static_cast<int>(std::lround(seconds * kLoopbackRate));
    std::vector<float> mix(static_cast<size_t>(frames) * kChannels);
    if (_device && _kind == Kind::Loopback && !_paused) {
        alcRenderSamplesSOFT(static_cast<ALCdevice*>(_device), mix.data(), frames);
    }
    return mix;
}

void AudioOutput::Adjust(Voice& voice, const Playback& playback) const {
    alSourcef(voice.source, AL_GAIN, playback.gain);
    alSourcef(voice.source, AL_PITCH, playback.pitch);
    alSourcei(voice.source, AL_LOOPING, playback.loop);
    alSourcei(voice.source, AL_DIRECT_FILTER, playback.lowPass ? static_cast<ALint>(_lowPass) : AL_FILTER_NULL);
    // Kept for Retire, which runs when there is no playback left to ask.
    voice.ringsOut = playback.finished;
}

void AudioOutput::Start(const Playback& playback) {
    // Loops are exempt, so that a battle cannot keep the music from starting.
    if (_voices.size() >= kMaxVoices && !playback.loop) return;
    // Comes before the source is generated, so that a clip still being decoded does not use one
    // up.
    Voice voice{.buffer = ReadyBuffer(*playback.clip)};
    if (!voice.buffer) return;
    alGenSources(1, &voice.source);
    alSourcei(voice.source, AL_BUFFER, static_cast<ALint>(voice.buffer->name));
    alSourcei(voice.source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    alSourcei(voice.source, AL_SOURCE_RESAMPLER_SOFT, kCubicResampler);
    // Set before playing, so that the first samples already have the right gain and pitch.
    Adjust(voice, playback);
    alSourcePlay(voice.source);
    _voices.emplace(playback.id, voice);
}

bool AudioOutput::Retire(Voice& voice) {
    // A voice that was cut off takes two calls: the first turns its gain to 0, the next deletes
    // it. One that rings out is left alone until it stops by itself.
    if (IsSounding(voice.source) && !voice.muted) {
        // A change of gain is ramped, whereas stopping at once would click.
        if (!voice.ringsOut) alSourcef(voice.source, AL_GAIN, 0);
        voice.muted = !voice.ringsOut;
        return false;
    }
    alDeleteSources(1, &voice.source);
    return true;
}

const AudioOutput::Buffer* AudioOutput::ReadyBuffer(const AudioClip& clip) {
    // Entries of a std::map stay where they are when others come and go, so voices can keep
    // pointers to them.
    const auto [entry, isNew] = _buffers.try_emplace(clip.Name());
    Buffer& buffer = entry->second;
    if (buffer.name) return &buffer;
    if (isNew) {
        buffer.isLong = clip.Seconds() > kLongClipSeconds;
        // The loopback has no frame to keep, and tests want the same mix every time.
        const bool inBackground = buffer.isLong && _kind == Kind::System;
        // std::async stores its own copy of the clip, so the decoding does not depend on the
        // caller's.
        buffer.decoding =
            std::async(inBackground ? std::launch::async : std::launch::deferred, &AudioClip::Decode, clip);
    }
    // A deferred task answers `deferred`, not `timeout`, so short clips go on and are decoded by
    // get on this thread. Null comes only while a background task is running.
    if (buffer.decoding.wait_for(std::chrono::seconds(0)) == std::future_status::timeout) return nullptr;

    // get empties the future and works only once; the name generated next makes later calls return
    // early.
    const AudioClip::Samples samples = buffer.decoding.get();
    alGenBuffers(1, &buffer.name);
    alBufferData(buffer.name, AL_FORMAT_STEREO16, samples.stereo.data(),
                 static_cast<ALsizei>(std::span(samples.stereo).size_bytes()), samples.rate);
    return &buffer;
}

void AudioOutput::DropUnusedLongBuffers(const std::vector<Playback>& playbacks) {
    std::erase_if(_buffers, [&](const auto& entry) {
        const Buffer& buffer = entry.second;
        if (buffer.isLong && !buffer.name) {
            // A tune that was left before it was decoded. Dropping it any sooner would wait for the decoding.
            const auto asksForIt = [&](const Playback& playback) { return playback.clip->Name() == entry.first; };
            return buffer.decoding.wait_for(std::chrono::seconds(0)) == std::future_status::ready &&
                   std::ranges::none_of(playbacks, asksForIt);
        }
        const auto playsIt = [&buffer](const auto& voice) { return voice.second.buffer == &buffer; };
        // Short clips keep their buffers as long as the output lives. A long one stays while a
        // voice uses it, even a voice that is muted or ringing out.
        if (!buffer.isLong || std::ranges::any_of(_voices, playsIt)) return false;
        alDeleteBuffers(1, &buffer.name);
        return true;
    });
}
