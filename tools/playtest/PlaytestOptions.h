#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <string>

#include "tools/playtest/device/SimulatedDevice.h"

/// How a play-test starts the game.
struct PlaytestOptions : DeviceOptions {
    uint32_t seed = 1;
    glm::ivec2 size{720, 1280};
    /// One scene file to load in place of the game.
    std::string scene;
};
