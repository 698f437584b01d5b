/*
 * Queues small drawings as steps and runs one per call. The constructor sets the order: the
 * interface, a stretched copy, the world without and then with a torch, and last the release of
 * the shader compiler and of free memory. DrawNext stores the target's size and smoothness before
 * it runs a step, because the steps read them from the members.
 */
#include "platform/render/Rehearsal.h"

#include <GLES3/gl3.h>

#include "platform/core/Memory.h"
#include "platform/render/Material.h"
#include "platform/render/UiPainter.h"
#include "platform/render/View.h"
#include "platform/render/gl/Framebuffer.h"
#include "platform/render/passes/Lighting.h"
#include "platform/render/passes/Passes.h"

namespace {

// Drivers tell textures whose sides are powers of two from the rest.
constexpr glm::ivec2 kAtlasLike(4);
constexpr glm::ivec2 kScreenLike(3);

void DrawSpeck(Passes& passes, Batch& batch, bool byTorch, bool smooth) {
    Lighting lighting;
    if (byTorch) lighting.torch = {.position = Vec3(0), .color = Vec3(1), .range = 1};
    Batch::Vertex* corner = batch.AddPolygon(3);
    for (const Vec3& position : {Vec3(0), kRight, kUp}) *corner++ = {position, 0};
    const gl::Framebuffer target(kScreenLike, smooth);
    target.Bind();
    passes.Draw(View(Mat4(1), Mat4(1)), lighting, kBlack);
    target.Resolve();
}

void StretchSpeck() {
    const gl::Framebuffer picture(kScreenLike);
    picture.Resolve();
    // Shrinks 3 by 3 pixels to one, so that the copy really has to filter.
    glBlitFramebuffer(0, 0, kScreenLike.x, kScreenLike.y, 0, 0, 1, 1, GL_COLOR_BUFFER_BIT, GL_LINEAR);
}

}  // namespace

Rehearsal::Rehearsal(Passes& passes, UiPainter& ui) {
    AddInterfaceSteps(ui);
    _steps.emplace_back(StretchSpeck);
    for (const bool byTorch : {false, true}) AddWorldSteps(passes, byTorch);
    // Follows the drawing steps, which may still compile shaders. GL brings the compiler back if a
    // later shader needs it.
    _steps.emplace_back(glReleaseShaderCompiler);
    _steps.emplace_back(Memory::ReturnWhatIsFree);
}

void Rehearsal::DrawNext(Vec2 targetSize, bool smoothWorld) {
    _targetSize = targetSize;
    _smoothWorld = smoothWorld;
    // Throws when no step is left, so ask IsOver first. The index moves on before the step runs,
    // so a step that throws is not repeated.
    _steps.at(_next++)();
}

void Rehearsal::AddWorldSteps(Passes& passes, bool byTorch) {
    for (Batch* batch : {&passes.ground, &passes.shadows, &passes.solids, &passes.translucent}) {
        // The step holds `this` and a reference to the passes: the rehearsal must stay at its
        // address and the passes must outlive it.
        _steps.emplace_back([=, this, &passes] { DrawSpeck(passes, *batch, byTorch, _smoothWorld); });
    }
    _steps.emplace_back([=, this, &passes] {
        gl::Texture sprite(kAtlasLike, gl::Texture::Format::Rgba);
        sprite.BuildMipmaps();
        DrawSpeck(passes, passes.pictures[&sprite], byTorch, _smoothWorld);
        // The key is the address of a local texture, so the entry must go before the texture does.
        passes.pictures.erase(&sprite);
    });
}

void Rehearsal::AddInterfaceSteps(UiPainter& ui) {
    for (const float alpha : {1.f, 0.5f}) {
        _steps.emplace_back([this, &ui, alpha] { ui.Rehearse({.color = kBlack.WithAlpha(alpha)}, _targetSize); });
    }
    for (const glm::ivec2& size : {kAtlasLike, kScreenLike}) {
        _steps.emplace_back([this, &ui, size] {
            const gl::Texture texture(size, gl::Texture::Format::Rgba);
            ui.Rehearse({.color = kBlack, .texture = &texture}, _targetSize);
        });
    }
    _steps.emplace_back([this, &ui] {
        const Material dissolve;
        ui.Rehearse({.color = kBlack, .dissolve = &dissolve}, _targetSize);
    });
}
