#pragma once

#include <glm/glm.hpp>

#include "platform/render/gl/Object.h"

namespace gl {

/// A picture on the graphics device, filtered linearly and clamped at its edges. The first row given is at v = 0.
class Texture {
public:
    enum class Format { Red, Rgba };

    /// `pixels` are tightly packed bytes; without them the content is undefined.
    Texture(glm::ivec2 size, Format format, const void* pixels = nullptr);

    void Update(glm::ivec2 corner, glm::ivec2 size, const void* pixels);
    /// For pictures that are drawn much smaller than they are.
    void BuildMipmaps();
    void Bind(int unit = 0) const;

    glm::ivec2 Size() const { return _size; }
    unsigned Id() const { return _texture.Id(); }

private:
    static void Delete(unsigned id);

    Object<Delete> _texture;
    glm::ivec2 _size;
    Format _format;
};

}  // namespace gl
