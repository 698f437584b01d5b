#include "platform/render/ui/UiShaders.h"

#include <GLES3/gl3.h>
#include <glm/gtc/noise.hpp>

#include <algorithm>

#include "platform/render/Material.h"

namespace {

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
    place = position / targetSize;
    color = cornerColor;
    grey = cornerGrey;
    gl_Position = vec4(place * 2.0 - 1.0, 0.0, 1.0);
})";

constexpr const char* kFragment = R"(
uniform sampler2D picture;
uniform sampler2D noise;
uniform float level;
uniform float edges;
uniform vec4 outerEdge;
uniform vec4 innerEdge;
in vec2 uv;
in vec2 place;
flat in vec4 color;
flat in float grey;
out vec4 result;

void main() {
    result = color;
#ifdef TEXTURED
    result *= texture(picture, uv);
#endif
    result.rgb = mix(result.rgb, vec3(dot(result.rgb, vec3(0.3, 0.59, 0.11))), grey);
#ifdef DISSOLVE
    // The noise stays clear of 0 and 1, so that those levels cover all and nothing.
    float depth = texture(noise, place).r * 0.98 + 0.01 - level;
    vec4 edge = mix(outerEdge, innerEdge, clamp(depth / max(edges, 0.001), 0.0, 1.0));
    result = mix(vec4(edge.rgb, 1.0) * edge.a * result.a, result, clamp((depth - edges) * 250.0, 0.0, 1.0));
    result *= clamp(depth * 250.0, 0.0, 1.0);
#endif
})";

Vec4 ToVector(Color color) {
    return {color.r, color.g, color.b, color.a};
}

/// Soft blots that use the whole range of a byte, in the shape of a portrait screen.
gl::Texture MakeNoise() {
    constexpr int kWidth = 90, kHeight = 160;
    constexpr float kBlotSize = 34, kDetail = 2.7f, kDetailWeight = 0.35f;
    std::vector<float> heights;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const Vec2 at = Vec2(x, y) / kBlotSize;
            heights.push_back(glm::perlin(at) + glm::perlin(at * kDetail) * kDetailWeight);
        }
    }
    const auto [low, high] = std::ranges::minmax(heights);
    std::vector<std::uint8_t> bytes;
    for (const float height : heights) bytes.push_back(static_cast<std::uint8_t>((height - low) / (high - low) * 255));
    return gl::Texture({kWidth, kHeight}, gl::Texture::Format::Red, bytes.data());
}

}  // namespace

void UiShaders::Use(const UiMesh::Batch& batch, Vec2 targetSize) {
    std::optional<gl::Shader>& shader = _shaders[batch.texture != nullptr][batch.dissolve != nullptr];
    if (!shader) {
        const std::string textured = batch.texture ? "#define TEXTURED\n" : "";
        shader.emplace(kVertex, kFragment, textured + (batch.dissolve ? "#define DISSOLVE\n" : ""));
    }
    shader->Use();
    shader->Set("targetSize", targetSize);
    if (batch.dissolve) SetDissolve(*shader, *batch.dissolve);
    if (batch.texture) batch.texture->Bind();
    (batch.blended ? glEnable : glDisable)(GL_BLEND);
}

void UiShaders::SetDissolve(const gl::Shader& shader, const Material& material) {
    if (!_noise) _noise = MakeNoise();
    _noise->Bind(1);
    glActiveTexture(GL_TEXTURE0);
    shader.Set("noise", 1);
    shader.Set("level", material.GetFloat("_Level"));
    shader.Set("edges", material.GetFloat("_Edges"));
    shader.Set("outerEdge", ToVector(material.GetColor("_EdgeColour1")));
    shader.Set("innerEdge", ToVector(material.GetColor("_EdgeColour2")));
}
