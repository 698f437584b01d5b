#pragma once

#include <cstdint>

class AudioClip;

/// One playing of a clip, as the output is to render it at this moment.
struct Playback {
    /// Different for every playing, so that a clip played again starts again.
    std::uint64_t id = 0;
    const AudioClip* clip = nullptr;
    float gain = 1;
    float pitch = 1;
    bool loop = false;
    bool lowPass = false;
    /// It has run to its end by the game's clock; an output that lags behind lets it ring out.
    bool finished = false;
};
