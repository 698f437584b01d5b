#pragma once

#include <optional>
#include <span>
#include <unordered_map>

#include "platform/render/gl/Buffer.h"
#include "platform/render/ui/Atlas.h"
#include "platform/render/ui/UiMesh.h"
#include "platform/render/ui/UiShaders.h"

class Canvas;
class Label;

/// Draws canvases over what is already in the target. A picture is begun, given its canvases from back to front,
/// finished, and drawn; between the last two steps it can tell what it will hide.
class UiPainter {
public:
    UiPainter();

    /// `targetSize` is the viewport's, in pixels.
    void Begin(glm::ivec2 targetSize);
    void AddWorldCanvas(const Canvas& canvas, const Mat4& worldToClip);
    void AddScreenCanvas(const Canvas& canvas);
    void Finish();

    /// In pixels from the bottom left: nothing outside it shows through. Empty when the whole target is covered.
    std::optional<Box2> Uncovered() const { return _mesh.Uncovered(); }
    /// Into the bound framebuffer, with no regard to depth. Leaves blending off.
    void Draw();

private:
    void Add(const Canvas& canvas, const Mat4& worldToPixels);
    bool IsSteady(const Label& label, float scale);

    Vec2 _targetSize;
    Atlas _atlas;
    UiMesh _mesh;
    UiShaders _shaders;
    gl::Buffer _buffer;
    /// Of the labels that are not at the screen's own scale, in this picture and in the one before.
    std::unordered_map<const Label*, float> _scales;
    std::unordered_map<const Label*, float> _lastScales;
};
