#include "platform/render/RenderTexture.h"

#include "platform/scene/Screen.h"

namespace {

/// The filter that shows the picture then averages four pixels into one, which smooths edges as well as multisampling
/// does and costs a software renderer far less.
constexpr float kOversampling = 2;

}  // namespace

const gl::Framebuffer& RenderTexture::Target() {
    if (!IsSharp()) _target = std::make_shared<gl::Framebuffer>(PixelSize());
    return *_target;
}

glm::ivec2 RenderTexture::PixelSize() const {
    return glm::max(glm::round(size * Screen::PixelsPerUnit()), 1.0f) * kOversampling;
}
