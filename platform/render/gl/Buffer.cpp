/*
 * Keeps a vertex array with one vertex buffer and one index buffer. The constructor records the
 * layout, Upload replaces the contents of both, and Draw draws a range of them and adds to a count
 * that all buffers share.
 */
#include "platform/render/gl/Buffer.h"

#include <GLES3/gl3.h>

namespace gl {

Buffer::Buffer(std::size_t vertexSize, std::initializer_list<Attribute> attributes) {
    GLuint array = 0;
    GLuint buffers[2] = {};
    glGenVertexArrays(1, &array);
    glGenBuffers(2, buffers);
    _array = Object<DeleteArray>(array);
    _vertices = Object<DeleteBuffer>(buffers[0]);
    _indices = Object<DeleteBuffer>(buffers[1]);

    glBindVertexArray(array);
    // Both buffers are bound before the layout is set: the vertex array remembers its index
    // buffer, and an attribute takes the vertex buffer bound at the moment of
    // glVertexAttribPointer.
    glBindBuffer(GL_ARRAY_BUFFER, _vertices.Id());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices.Id());
    GLuint location = 0;
    for (const Attribute& attribute : attributes) {
        const bool bytes = attribute.type == Attribute::Bytes;
        glEnableVertexAttribArray(location);
        // Bytes are normalised, so 255 reaches the shader as 1.0.
        glVertexAttribPointer(location++, attribute.count, bytes ? GL_UNSIGNED_BYTE : GL_FLOAT, bytes, vertexSize,
                              reinterpret_cast<const void*>(attribute.offset));
    }
}

void Buffer::Upload(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices) {
    glBindVertexArray(_array.Id());
    // The vertex array does not restore this binding, though it does restore that of the index
    // buffer.
    glBindBuffer(GL_ARRAY_BUFFER, _vertices.Id());
    glBufferData(GL_ARRAY_BUFFER, vertices.size_bytes(), vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size_bytes(), indices.data(), GL_STREAM_DRAW);
}

void Buffer::Draw(std::size_t firstIndex, std::size_t indexCount) const {
    if (indexCount == 0) return;
    glBindVertexArray(_array.Id());
    // The start is given in bytes, as a pointer: index 6 becomes offset 24.
    glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(firstIndex * sizeof(std::uint32_t)));
    ++Count().draws;
    Count().triangles += static_cast<int>(indexCount / 3);
}

DrawCount& Buffer::Count() {
    static DrawCount count;
    return count;
}

void Buffer::DeleteArray(unsigned id) {
    glDeleteVertexArrays(1, &id);
}

void Buffer::DeleteBuffer(unsigned id) {
    glDeleteBuffers(1, &id);
}

}  // namespace gl
