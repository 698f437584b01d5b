#include "platform/desktop/Letterbox.h"

#include <algorithm>

namespace {

constexpr float kShortestShape = 16.f / 9;
constexpr float kTallestShape = 21.f / 9;

}  // namespace

float Letterbox::ShapeFor(glm::ivec2 window) {
    // At least 1 pixel each way, so a window without width cannot divide by zero.
    const glm::vec2 size = glm::max(window, 1);
    return std::clamp(size.y / size.x, kShortestShape, kTallestShape);
}

Letterbox Letterbox::Fit(glm::ivec2 window, float shape) {
    const glm::vec2 room = window;
    // A 900x900 window at 16:9 gives 506x900 with its corner at (197, 0).
    const glm::vec2 fitted = glm::min(room, glm::vec2(room.y / shape, room.x * shape));
    const glm::ivec2 size = glm::max(glm::ivec2(glm::round(fitted)), 1);
    return {(window - size) / 2, size};
}
