/*
 * Draws a scene into the framebuffer and viewport that are bound when Draw is called. Camera
 * textures and captures come first; then the main camera's world goes into a picture of its own,
 * which is stretched over the output, and the interface is drawn on top at the output's full size.
 * DrawWorld serves both paths and gathers meshes and particles in the shared passes before they
 * draw. WarmUp does a piece of the preparation per call and returns false when none is left.
 */
#include "platform/render/Renderer.h"

#include <GLES3/gl3.h>

#include "platform/core/Memory.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshesAhead.h"
#include "platform/render/OpaqueScreen.h"
#include "platform/render/Rehearsal.h"
#include "platform/render/UiPainter.h"
#include "platform/render/View.h"
#include "platform/render/model/ShapeList.h"
#include "platform/render/passes/Lighting.h"
#include "platform/render/passes/MeshPainter.h"
#include "platform/render/passes/ParticlePainter.h"
#include "platform/render/passes/Passes.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Screen.h"

namespace {

// Keeps a setting of 0 or less from shrinking the world's picture to nothing.
constexpr float kLeastRenderScale = 0.1f;

/// The framebuffer and viewport that were current when it was made.
struct Output {
    // Reads the state of GL, so make it before anything else binds a framebuffer.
    Output() {
        GLint viewport[4] = {};
        glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &framebuffer);
        glGetIntegerv(GL_VIEWPORT, viewport);
        corner = {viewport[0], viewport[1]};
        size = {viewport[2], viewport[3]};
    }

    void Bind() const {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glViewport(corner.x, corner.y, size.x, size.y);
    }

    /// Stretches the framebuffer that is bound for reading over the viewport.
    void Fill(glm::ivec2 sourceSize) const {
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
        // At equal sizes pixels are copied exactly; otherwise they are blended.
        glBlitFramebuffer(0, 0, sourceSize.x, sourceSize.y, corner.x, corner.y, corner.x + size.x, corner.y + size.y,
                          GL_COLOR_BUFFER_BIT, sourceSize == size ? GL_NEAREST : GL_LINEAR);
    }

    GLint framebuffer = 0;
    glm::ivec2 corner;
    glm::ivec2 size;
};

/// Limits drawing to a scaled box, with a pixel to spare for the filter that stretches the picture.
void ScissorTo(const Box2& box, Vec2 scale) {
    // A box from 10 to 20 at a scale of 0.5 starts at 5 - 1 = 4 and ends at 10 + 1 = 11, which
    // makes 7 pixels.
    const glm::ivec2 corner = glm::floor(box.min * scale) - 1.f;
    const glm::ivec2 size = glm::ivec2(glm::ceil(box.max * scale) + 1.f) - corner;
    glEnable(GL_SCISSOR_TEST);
    glScissor(corner.x, corner.y, size.x, size.y);
}

}  // namespace

// The rehearsal is built from the passes and the interface painter, so the class must declare
// those two members before it.
Renderer::Renderer()
    : _passes(std::make_unique<Passes>()),
      _ui(std::make_unique<UiPainter>()),
      _rehearsal(std::make_unique<Rehearsal>(*_passes, *_ui)),
      _meshesAhead(std::make_unique<MeshesAhead>()) {
    Memory::ReturnLargeBlocksAtOnce();
}

Renderer::~Renderer() = default;

void Renderer::Draw(Scene& scene) {
    const Output output;
    Graphics& graphics = scene.System<Graphics>();
    gl::Buffer::Count() = {};
    _ui->BeginFrame();
    ShapeList::Trim();
    // Goes before the screen's interface, so that an image can show what a camera has drawn in
    // this same frame.
    graphics.cameras.ForEach([&](Camera& camera) { DrawOffScreen(camera); });

    const Camera* camera = graphics.opaqueScreens.IsEmpty() ? Camera::Main() : nullptr;
    _ui->PrepareScreen(camera, output.size);
    // If the interface leaves no part of the world uncovered, the world is not drawn at all.
    const std::optional<Box2> inSight = _ui->Uncovered();
    if (camera && inSight) {
        const gl::Framebuffer& picture = WorldPicture(output.size, graphics);
        // The uncovered box is in output pixels, while the picture may have fewer, so it is scaled
        // to them.
        ScissorTo(*inSight, Vec2(picture.Size()) / Vec2(output.size));
        DrawWorld(*camera, picture);
        picture.Resolve();
        // The picture starts at 0, 0 but the viewport need not, so the box moves by its corner.
        // The scissor limits the stretched copy too, and must be off again before the interface is
        // drawn.
        ScissorTo({inSight->min + Vec2(output.corner), inSight->max + Vec2(output.corner)}, Vec2(1));
        output.Fill(picture.Size());
        glDisable(GL_SCISSOR_TEST);
        output.Bind();
    } else {
        output.Bind();
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    _ui->Draw();
    _stats = gl::Buffer::Count();
}

bool Renderer::WarmUp(Scene& scene) {
    const Output output;
    // After the rehearsal, meshes get their turn only when the interface reports no work.
    if (_rehearsal->IsOver())
        return _ui->PrepareNext(scene, output.size) || _meshesAhead->PrepareNext(scene, _passes->sprites);
    _rehearsal->DrawNext(output.size, scene.System<Graphics>().IsHighQuality());
    output.Bind();
    return true;
}

Bitmap Renderer::ReadPixels() const {
    const Output output;
    output.Bind();
    return Bitmap::Read(output.corner, output.size);
}

void Renderer::DrawOffScreen(Camera& camera) {
    // A still camera draws again if its texture no longer has the pixel size that the screen's
    // density asks for.
    if (camera.target && !(camera.still && camera._drawn && camera.target->IsSharp())) {
        DrawView(camera, camera.target->Target());
        camera._drawn = true;
    }
    // Takes the list away before the loop, so a receiver can ask for another capture without
    // disturbing it; that one waits for the next frame.
    for (const auto& receiver : std::exchange(camera._captures, {})) {
        const gl::Framebuffer picture(Screen::Size(), true);
        DrawView(camera, picture);
        Guarded([&] { receiver(Bitmap::Read({0, 0}, picture.Size())); });
    }
}

void Renderer::DrawView(const Camera& camera, const gl::Framebuffer& target) {
    DrawWorld(camera, target);
    _ui->PrepareView(camera, target.Size());
    _ui->Draw();
    // Comes last, so that the resolved picture holds both the world and the interface.
    target.Resolve();
}

void Renderer::DrawWorld(const Camera& camera, const gl::Framebuffer& target) {
    const View view = camera.GetView();
    const Lighting lighting(camera, view);
    MeshPainter meshPainter(view, lighting, *_passes);
    Graphics::Current().meshes.ForEach([&](const Mesh& mesh) {
        if (camera.Shows(*mesh.node)) meshPainter.Paint(mesh);
    });
    ParticlePainter particlePainter(view, lighting, *_passes);
    Graphics::Current().particles.ForEach([&](Particles& particles) {
        if (camera.Shows(*particles.node)) particlePainter.Paint(particles);
    });

    target.Bind();
    _passes->Draw(view, lighting, camera.background);
}

const gl::Framebuffer& Renderer::WorldPicture(glm::ivec2 screenSize, const Graphics& graphics) {
    const float scale = std::clamp(graphics.renderScale, kLeastRenderScale, 1.0f);
    // A screen of 1920 by 1080 at a scale of 0.5 gives 960 by 540; neither side falls below 1.
    const glm::ivec2 size = glm::max(glm::round(Vec2(screenSize) * scale), 1.0f);
    // The picture is kept between frames and made anew when its size or smoothness changes.
    if (!_world || _world->Size() != size || _world->IsSmooth() != graphics.IsHighQuality()) {
        _world.emplace(size, graphics.IsHighQuality());
    }
    return *_world;
}
