#pragma once

#include <glm/glm.hpp>

/// Where the game's picture lies in a window, in pixels from the window's bottom left. The rest is bars.
struct Letterbox {
    glm::ivec2 corner{0};
    glm::ivec2 size{1};

    /// The height over the width of the game on such a window: the window's own, kept between 9:16 and 9:21.
    static float ShapeFor(glm::ivec2 window);
    /// The largest picture of that shape, in the middle of the window.
    static Letterbox Fit(glm::ivec2 window, float shape);
};
