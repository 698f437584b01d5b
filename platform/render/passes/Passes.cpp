/*
 * Draws the batches that the painters have filled, each with the depth, stencil and blend state it
 * needs. The order is fixed because every stage builds on the buffers left by earlier ones: ground
 * writes depth and marks the stencil, shadows use up the marks, solids and pictures add their
 * depth, and translucent polygons test against all of it without writing any. Draw turns its tests
 * and blending off again at the end.
 */
#include "platform/render/passes/Passes.h"

#include <GLES3/gl3.h>

#include "platform/render/View.h"
#include "platform/render/passes/Lighting.h"

namespace {

// SHADING is replaced by `flat` or by nothing, from the defines of each LitShader. The offset from
// the torch is measured in ranges, so its length is 1 where the light ends.
constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 vertexColor;
layout(location = 2) in vec4 vertexTorchlight;
layout(location = 3) in vec2 vertexUv;
uniform mat4 worldToClip;
uniform vec4 torch;  // position, 1 / range
SHADING out vec4 color;
#ifdef TORCH
flat out vec3 torchlight;
out vec3 fromTorch;
#endif
#ifdef PICTURE
out vec2 uv;
#endif
void main() {
    gl_Position = worldToClip * vec4(position, 1.0);
    color = vertexColor;
#ifdef TORCH
    torchlight = vertexTorchlight.rgb * 2.0;
    fromTorch = (position - torch.xyz) * torch.w;
#endif
#ifdef PICTURE
    uv = vertexUv;
#endif
})";

// Torchlight falls off per pixel, so large faces need no extra corners: at half the range it is
// 0.75 cubed, about 0.42, and from the full range on it is 0. The discard keeps the clear parts of
// a picture from writing depth and hiding what is drawn behind them later.
constexpr std::string_view kFragmentShader = R"(
SHADING in vec4 color;
#ifdef TORCH
flat in vec3 torchlight;
in vec3 fromTorch;
#endif
#ifdef PICTURE
uniform sampler2D picture;
in vec2 uv;
#endif
out vec4 pixel;
void main() {
    pixel = color;
#ifdef TORCH
    float reach = max(1.0 - dot(fromTorch, fromTorch), 0.0);
    pixel.rgb += torchlight * (reach * reach * reach);
#endif
#ifdef PICTURE
    pixel *= texture(picture, uv);
    if (pixel.a < 0.05) discard;
#endif
})";

constexpr GLint kSunlitGround = 1;

/// All of the target, since a driver clears a part of it by drawing, which is slower.
void Clear(Color background) {
    // glClear obeys the scissor, so it is lifted for the clear and then put back as it was.
    const bool scissored = glIsEnabled(GL_SCISSOR_TEST);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(background.r * background.a, background.g * background.a, background.b * background.a, background.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    if (scissored) glEnable(GL_SCISSOR_TEST);
}

}  // namespace

void Passes::LitShader::Use(const View& view, const Lighting& lighting) {
    std::optional<gl::Shader>& build = lighting.torch ? byTorch : byDay;
    // The line break is needed because the defines do not end with one. Both builds are kept, so a
    // torch that comes and goes causes no further compiling.
    if (!build) build.emplace(kVertexShader, kFragmentShader, defines + (lighting.torch ? "\n#define TORCH" : ""));
    const gl::Shader& shader = *build;
    shader.Use();
    shader.Set("worldToClip", view.WorldToClip());
    if (lighting.torch) shader.Set("torch", Vec4(lighting.torch->position, 1 / lighting.torch->range));
}

Passes::Passes()
    : _flat{"#define SHADING flat"}, _picture{"#define SHADING flat\n#define PICTURE"}, _smooth{"#define SHADING"} {}

void Passes::Draw(const View& view, const Lighting& lighting, Color background) {
    glDisable(GL_BLEND);
    Clear(background);

    _flat.Use(view, lighting);
    DrawGround();
    DrawShadows();
    // A software renderer fills these in on its other threads while this one sets up the rest.
    glFlush();
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    solids.Flush();
    glFlush();

    glEnable(GL_BLEND);
    // Suits colours already multiplied by alpha. Additive polygons come with a cover of 0 and so
    // need no blend mode of their own.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Comes before depth writes are switched off, so that pictures hide the translucent polygons
    // behind them.
    DrawPictures(view, lighting);
    glDepthMask(GL_FALSE);
    if (!translucent.IsEmpty()) _smooth.Use(view, lighting);
    translucent.Flush();

    // glClear obeys the depth mask too, so the next frame's clear depends on this.
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
}

void Passes::DrawGround() {
    glEnable(GL_DEPTH_TEST);
    // The test passes everywhere but must stay enabled, because without it no depth would be
    // written. Among ground polygons the batch's order alone decides which one shows.
    glDepthFunc(GL_ALWAYS);
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_ALWAYS, kSunlitGround, kSunlitGround);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    ground.Flush();
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_DEPTH_TEST);
}

/// The first shadow on a pixel wipes the ground's mark, so that no second one darkens it further.
void Passes::DrawShadows() {
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_EQUAL, kSunlitGround, kSunlitGround);
    glStencilOp(GL_KEEP, GL_KEEP, GL_ZERO);
    glEnable(GL_BLEND);
    // Multiplies what is there by the shade: ground of 0.8 under a shade of 0.5 becomes 0.4. The
    // depth test is off, so shadows lying exactly on the ground do not flicker against it.
    glBlendFunc(GL_DST_COLOR, GL_ZERO);
    shadows.Flush();
    glDisable(GL_BLEND);
    glDisable(GL_STENCIL_TEST);
}

void Passes::DrawPictures(const View& view, const Lighting& lighting) {
    // A batch still empty here got nothing this frame, so its texture is no longer in use and the
    // entry goes. This keeps the map from growing.
    std::erase_if(pictures, [](const auto& entry) { return entry.second.IsEmpty(); });
    if (!pictures.empty()) _picture.Use(view, lighting);
    for (auto& [texture, batch] : pictures) {
        texture->Bind();
        batch.Flush();
    }
}
