/*
 * Builds the shader programs for interface batches from one vertex and one fragment source, with
 * defines switching texture and dissolve on. Use picks the program that fits the batch, creating
 * it if needed, then sets its uniforms, texture and blending for the draw that follows.
 */
#include "platform/render/ui/UiShaders.h"

#include <GLES3/gl3.h>

#include "platform/render/Material.h"
#include "platform/render/gl/Texture.h"

namespace {

// `place` divides both axes by the width, so the dissolve pattern keeps its proportions whatever
// the shape of the target. Colour and grey can be flat because the corners of a piece share them.
constexpr const char* kVertex = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 cornerUv;
layout(location = 2) in vec4 cornerColor;
layout(location = 3) in float cornerGrey;
uniform vec2 targetSize;
out vec2 uv;
out vec2 place;
flat out vec4 color;
flat out float grey;

void main() {
    uv = cornerUv;
    place = position / targetSize.x;
    color = cornerColor;
    grey = cornerGrey;
    gl_Position = vec4(position / targetSize * 2.0 - 1.0, 0.0, 1.0);
})";

constexpr const char* kFragment = R"(
uniform sampler2D picture;
uniform float level;
uniform float edges;
uniform vec4 outerEdge;
uniform vec4 innerEdge;
in vec2 uv;
in vec2 place;
flat in vec4 color;
flat in float grey;
out vec4 result;

// Soft hills that stay clear of 0 and 1, so that those levels cover all and nothing.
float Blots(vec2 at) {
    at = at * 9.0 + 0.6 * sin(at.yx * vec2(13.0, 17.0));
    return 0.5 + 0.163 * (sin(at.x + 0.4 * at.y) + sin(0.9 * at.y - 0.5 * at.x) + sin(0.37 * at.y + 0.23 * at.x));
}

void main() {
    result = color;
#ifdef TEXTURED
    result *= texture(picture, uv);
#endif
    result.rgb = mix(result.rgb, vec3(dot(result.rgb, vec3(0.3, 0.59, 0.11))), grey);
#ifdef DISSOLVE
    float depth = Blots(place) - level;
    vec4 edge = mix(outerEdge, innerEdge, clamp(depth / max(edges, 0.001), 0.0, 1.0));
    result = mix(vec4(edge.rgb, 1.0) * edge.a * result.a, result, clamp((depth - edges) * 250.0, 0.0, 1.0));
    result *= clamp(depth * 250.0, 0.0, 1.0);
#endif
})";

Vec4 ToVector(Color color) {
    return {color.r, color.g, color.b, color.a};
}

void SetDissolve(const gl::Shader& shader, const Material& material) {
    shader.Set("level", material.GetFloat("_Level"));
    shader.Set("edges", material.GetFloat("_Edges"));
    shader.Set("outerEdge", ToVector(material.GetColor("_EdgeColour1")));
    shader.Set("innerEdge", ToVector(material.GetColor("_EdgeColour2")));
}

}  // namespace

void UiShaders::Use(const UiMesh::Batch& batch, Vec2 targetSize) {
    std::optional<gl::Shader>& shader = _shaders[batch.texture != nullptr][batch.dissolve != nullptr];
    if (!shader) {
        // These defines have to match the indices of the slot, which keeps its program for later
        // batches of the same kind.
        const std::string textured = batch.texture ? "#define TEXTURED\n" : "";
        shader.emplace(kVertex, kFragment, textured + (batch.dissolve ? "#define DISSOLVE\n" : ""));
    }
    shader->Use();
    shader->Set("targetSize", targetSize);
    // Set for each batch, as batches that share a program may dissolve by different materials.
    if (batch.dissolve) SetDissolve(*shader, *batch.dissolve);
    if (batch.texture) batch.texture->Bind();
    (batch.blended ? glEnable : glDisable)(GL_BLEND);
}
