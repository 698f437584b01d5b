#pragma once

#include <glm/glm.hpp>

#include "platform/render/gl/Object.h"
#include "platform/render/gl/Texture.h"

namespace gl {

/// An off-screen target with depth and stencil whose colour ends up in a texture, bottom row first.
class Framebuffer {
public:
    /// A `smooth` one takes several samples a pixel, where the device can.
    explicit Framebuffer(glm::ivec2 size, bool smooth = false);

    /// Makes it the target of drawing and sets the viewport to all of it.
    void Bind() const;
    /// Brings what was drawn into the texture, and leaves the texture bound as the source of reading.
    void Resolve() const;

    const Texture& Picture() const { return _picture; }
    glm::ivec2 Size() const { return _picture.Size(); }
    bool IsSmooth() const { return _smooth; }

private:
    static void DeleteFramebuffer(unsigned id);
    static void DeleteStorage(unsigned id);
    static Object<DeleteFramebuffer> BindNew();
    Object<DeleteStorage> Attach(unsigned attachment, unsigned format, int samples) const;

    Texture _picture;
    bool _smooth;
    Object<DeleteFramebuffer> _resolved;
    Object<DeleteFramebuffer> _sampled;
    Object<DeleteStorage> _samples;
    Object<DeleteStorage> _depth;
};

}  // namespace gl
