#pragma once

#include <memory>
#include <optional>

#include "platform/render/Bitmap.h"
#include "platform/render/gl/Buffer.h"
#include "platform/render/gl/Framebuffer.h"

class Camera;
class Graphics;
class MeshesAhead;
class Passes;
class Rehearsal;
class Scene;
class UiPainter;

/// Draws a scene: the cameras' textures, the world, then the interface. It needs a current OpenGL ES 3 context all its
/// life, but no depth or stencil buffer in its target.
class Renderer {
public:
    using Stats = gl::DrawCount;

    Renderer();
    ~Renderer();

    /// Draws into the bound framebuffer, filling the current viewport.
    void Draw(Scene& scene);
    /// Does a little of the work that would otherwise hold up a later frame, and tells whether there was any. It
    /// may spoil the bound framebuffer, so call it before Draw.
    bool WarmUp(Scene& scene);
    /// The current viewport of the bound framebuffer.
    Bitmap ReadPixels() const;
    /// Of the last frame.
    Stats GetStats() const { return _stats; }

private:
    void DrawOffScreen(Camera& camera);
    /// The world with its canvases.
    void DrawView(const Camera& camera, const gl::Framebuffer& target);
    void DrawWorld(const Camera& camera, const gl::Framebuffer& target);
    const gl::Framebuffer& WorldPicture(glm::ivec2 screenSize, const Graphics& graphics);

    std::unique_ptr<Passes> _passes;
    std::unique_ptr<UiPainter> _ui;
    std::unique_ptr<Rehearsal> _rehearsal;
    std::unique_ptr<MeshesAhead> _meshesAhead;
    std::optional<gl::Framebuffer> _world;
    Stats _stats;
};
