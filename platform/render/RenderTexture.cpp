#include "platform/render/RenderTexture.h"

#include "platform/scene/Screen.h"

const gl::Framebuffer& RenderTexture::Target() {
    if (!IsSharp()) _target = std::make_shared<gl::Framebuffer>(PixelSize(), true);
    return *_target;
}

glm::ivec2 RenderTexture::PixelSize() const {
    return glm::max(glm::round(size * Screen::PixelsPerUnit()), 1.0f);
}
