#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/data/Asset.h"

/// A baked sound or tune. `Asset<AudioClip>` finds one by name, such as "sounds/click1" or "music/hub".
class AudioClip {
public:
    struct Samples {
        int rate = 0;
        /// Left and right in turn.
        std::vector<std::int16_t> stereo;
    };

    static std::shared_ptr<AudioClip> Load(const Data& source);

    const std::string& Name() const { return _name; }
    /// 0 for a file that cannot be read.
    float Seconds() const;
    /// Reads the whole file; any thread may call it.
    Samples Decode() const;

private:
    std::string _name;
    std::string _path;
    mutable std::optional<float> _seconds;
};
