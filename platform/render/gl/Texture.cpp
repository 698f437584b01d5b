/*
 * Wraps a two-dimensional texture with one byte a channel. The constructor makes its storage,
 * Update overwrites a rectangle, and BuildMipmaps derives the smaller levels; all three leave it
 * bound to unit 0.
 */
#include "platform/render/gl/Texture.h"

#include <GLES3/gl3.h>

namespace gl {
namespace {

GLenum Channels(Texture::Format format) {
    return format == Texture::Format::Red ? GL_RED : GL_RGBA;
}

}  // namespace

Texture::Texture(glm::ivec2 size, Format format, const void* pixels) : _size(size), _format(format) {
    GLuint id = 0;
    glGenTextures(1, &id);
    _texture = Object<Delete>(id);
    Bind();
    // By default rows are taken to start at multiples of 4 bytes, so a red picture 5 pixels wide
    // would be read as 8 bytes a row and come out skewed.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, format == Format::Red ? GL_R8 : GL_RGBA8, size.x, size.y, 0, Channels(format),
                 GL_UNSIGNED_BYTE, pixels);
    // The default filter needs mipmaps, and without them the texture would count as incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void Texture::Update(glm::ivec2 corner, glm::ivec2 size, const void* pixels) {
    Bind();
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, size.x, size.y, Channels(_format), GL_UNSIGNED_BYTE, pixels);
}

void Texture::BuildMipmaps() {
    Bind();
    // Update changes only the full-size level, so after it the smaller ones stay old until this
    // runs again.
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
}

void Texture::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, Id());
}

void Texture::Delete(unsigned id) {
    glDeleteTextures(1, &id);
}

}  // namespace gl
