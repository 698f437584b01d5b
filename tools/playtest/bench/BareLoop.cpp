/*
 * Draws a fixed load of triangles straight through OpenGL, with no game code in the way. The
 * constructor uploads one buffer, the small triangles first and the large one behind them, and
 * Draw picks each part by its range of corners. A GL context has to be current for both.
 */
#include "tools/playtest/bench/BareLoop.h"

#include <GLES3/gl3.h>

#include <numeric>
#include <vector>

#include "platform/core/Math.h"

namespace {

constexpr int kGridSide = 200;
constexpr int kSmallCorners = 3 * kGridSide * kGridSide;
constexpr int kLayerCorners = 3;
constexpr float kTriangleSide = 2.0f / kGridSide;

constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec3 position;
out vec4 color;
void main() {
    gl_Position = vec4(position, 1.0);
    color = vec4(position * 0.5 + 0.5, 0.5);
})";

constexpr std::string_view kFragmentShader = R"(
in vec4 color;
out vec4 pixel;
void main() { pixel = color; })";

}  // namespace

BareLoop::BareLoop(glm::ivec2 size)
    : _target(size), _shader(kVertexShader, kFragmentShader), _buffer(sizeof(Vec3), {{gl::Attribute::Floats, 3, 0}}) {
    std::vector<Vec3> corners;
    for (int cell = 0; cell < kGridSide * kGridSide; ++cell) {
        // Cell 201 is column 1, row 1, so its corner lies at (-0.99, -0.99) in clip space.
        const Vec3 corner(Vec2(cell % kGridSide, cell / kGridSide) * kTriangleSide - 1.0f, 0);
        corners.insert(corners.end(), {corner, corner + kRight * kTriangleSide, corner + kUp * kTriangleSide});
    }
    // Reaching to 3, one triangle covers the whole square from -1 to 1.
    corners.insert(corners.end(), {{-1, -1, 0}, {3, -1, 0}, {-1, 3, 0}});
    std::vector<std::uint32_t> indices(corners.size());
    std::iota(indices.begin(), indices.end(), 0);
    _buffer.Upload(std::as_bytes(std::span(corners)), indices);
}

void BareLoop::Draw() const {
    _target.Bind();
    _shader.Use();
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    _buffer.Draw(0, kSmallCorners);
    // The layer has the same depth, 0, as the triangles, and GL_LESS would reject it.
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    _buffer.Draw(kSmallCorners, kLayerCorners);
    glDisable(GL_BLEND);
}
