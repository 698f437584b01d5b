/*
 * Makes an off-screen target of one of two kinds. A plain one is drawn straight into the texture,
 * while a smooth one is drawn into multisampled storage that Resolve then merges into the texture.
 * Bind therefore comes before drawing, and Resolve before the picture is used.
 */
#include "platform/render/gl/Framebuffer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <stdexcept>

namespace gl {
namespace {

constexpr int kSmoothSamples = 4;

int SmoothSamples() {
    GLint most = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    return std::min(most, kSmoothSamples);
}

}  // namespace

Framebuffer::Framebuffer(glm::ivec2 size, bool smooth) : _picture(size, Texture::Format::Rgba), _smooth(smooth) {
    GLint previous = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &previous);
    _resolved = BindNew();
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _picture.Id(), 0);
    const int samples = smooth ? SmoothSamples() : 0;
    if (smooth) {
        _sampled = BindNew();
        _samples = Attach(GL_COLOR_ATTACHMENT0, GL_RGBA8, samples);
    }
    // Attach works on the framebuffer bound last, which is the sampled one if smooth and the
    // texture's own otherwise. Depth needs the same number of samples as colour, or the
    // framebuffer is incomplete.
    _depth = Attach(GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, samples);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    // The caller's target is put back before a possible throw. When it does throw, the members
    // already built delete their OpenGL objects.
    glBindFramebuffer(GL_FRAMEBUFFER, previous);
    if (!complete) throw std::runtime_error("The graphics device refuses an off-screen picture");
}

void Framebuffer::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _smooth ? _sampled.Id() : _resolved.Id());
    glViewport(0, 0, Size().x, Size().y);
}

void Framebuffer::Resolve() const {
    if (_smooth) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, _sampled.Id());
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _resolved.Id());
        // A multisampled source can only be copied to an identical rectangle, so both have the
        // full size. Drawing further into a smooth target needs another Bind, as the texture's
        // framebuffer is now the one drawn to.
        glBlitFramebuffer(0, 0, Size().x, Size().y, 0, 0, Size().x, Size().y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _resolved.Id());
}

void Framebuffer::DeleteFramebuffer(unsigned id) {
    glDeleteFramebuffers(1, &id);
}

void Framebuffer::DeleteStorage(unsigned id) {
    glDeleteRenderbuffers(1, &id);
}

Object<Framebuffer::DeleteFramebuffer> Framebuffer::BindNew() {
    GLuint id = 0;
    glGenFramebuffers(1, &id);
    glBindFramebuffer(GL_FRAMEBUFFER, id);
    return Object<DeleteFramebuffer>(id);
}

Object<Framebuffer::DeleteStorage> Framebuffer::Attach(unsigned attachment, unsigned format, int samples) const {
    GLuint id = 0;
    glGenRenderbuffers(1, &id);
    glBindRenderbuffer(GL_RENDERBUFFER, id);
    // Zero samples give ordinary storage, so one call serves both kinds.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, Size().x, Size().y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, id);
    return Object<DeleteStorage>(id);
}

}  // namespace gl
