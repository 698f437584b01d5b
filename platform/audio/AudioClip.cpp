/*
 * Load checks that the baked file exists and keeps its path, but reads no sound. Seconds opens the
 * file once and remembers the answer. Decode opens it anew each time and touches no cached member.
 */
#include "platform/audio/AudioClip.h"

#include <sndfile.h>

#include <filesystem>

#include "platform/core/Log.h"

namespace {

using SoundFile = std::unique_ptr<SNDFILE, decltype(&sf_close)>;

SoundFile Open(const std::string& path, SF_INFO& info) {
    return {sf_open(path.c_str(), SFM_READ, &info), &sf_close};
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Load(const Data& source) {
    auto clip = std::make_shared<AudioClip>();
    clip->_name = source.Text();
    clip->_path = Assets::BakedPath(clip->_name + ".ogg");
    // With an error code, exists returns false instead of throwing, so a failed lookup is reported
    // like a missing name.
    std::error_code ignored;
    if (!std::filesystem::exists(clip->_path, ignored)) source.Expected("the name of a baked sound or tune");
    return clip;
}

float AudioClip::Seconds() const {
    if (!_seconds) {
        SF_INFO info{};
        const SoundFile file = Open(_path, info);
        if (!file) Log::Error("The clip '{}' cannot be read", _name);
        // A failure is remembered as 0 too, so the error is logged once per clip.
        _seconds = file ? static_cast<float>(info.frames) / static_cast<float>(info.samplerate) : 0;
    }
    return *_seconds;
}

AudioClip::Samples AudioClip::Decode() const {
    SF_INFO info{};
    const SoundFile file = Open(_path, info);
    if (!file) return {};
    std::vector<std::int16_t> read(static_cast<size_t>(info.frames * info.channels));
    // Fewer samples may arrive than the header promised; this cuts off the unused zeros.
    read.resize(static_cast<size_t>(sf_read_short(file.get(), read.data(), std::ssize(read))));
    if (info.channels == 2) return {info.samplerate, std::move(read)};

    Samples samples{info.samplerate};
    samples.stereo.reserve(read.size() * 2);
    for (const std::int16_t sample : read) samples.stereo.insert(samples.stereo.end(), 2, sample);
    return samples;
}
