#pragma once

#include <memory>

#include "platform/data/Asset.h"
#include "platform/data/Describe.h"
#include "platform/render/gl/Framebuffer.h"

/// A picture that a camera draws and an image shows.
class RenderTexture {
public:
    static constexpr bool kPerScene = true;

    /// In interface units; its pixels follow those that they have on the screen.
    Vec2 size{256, 256};

    /// Premultiplied by its alpha, bottom row at v = 0; null until a camera has drawn it.
    const gl::Texture* Picture() const { return _target ? &_target->Picture() : nullptr; }
    /// Whether it has been drawn at the screen's present density.
    bool IsSharp() const { return _target && _target->Size() == PixelSize(); }
    const gl::Framebuffer& Target();

    DESCRIBE(RenderTexture, FIELDS(size))

private:
    glm::ivec2 PixelSize() const;

    std::shared_ptr<gl::Framebuffer> _target;
};
