#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>

#include "platform/render/gl/Object.h"

namespace gl {

/// One input of a vertex shader; its location is its place in the buffer's list. Bytes arrive as 0..1.
struct Attribute {
    enum Type { Floats, Bytes };

    Type type;
    int count;
    std::size_t offset;
};

/// What has been drawn through buffers since the renderer last reset it.
struct DrawCount {
    int draws = 0;
    int triangles = 0;
};

/// Indexed triangles on the graphics device, meant to be filled anew for every frame.
class Buffer {
public:
    Buffer(std::size_t vertexSize, std::initializer_list<Attribute> attributes);

    void Upload(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices);
    /// Draws a range of the indices with the shader in use.
    void Draw(std::size_t firstIndex, std::size_t indexCount) const;

    static DrawCount& Count();

private:
    static void DeleteArray(unsigned id);
    static void DeleteBuffer(unsigned id);

    Object<DeleteArray> _array;
    Object<DeleteBuffer> _vertices;
    Object<DeleteBuffer> _indices;
};

}  // namespace gl
