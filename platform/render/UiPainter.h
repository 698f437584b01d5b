#pragma once

#include <optional>
#include <unordered_map>

#include "platform/render/gl/Buffer.h"
#include "platform/render/ui/Atlas.h"
#include "platform/render/ui/SpritesAhead.h"
#include "platform/render/ui/UiMesh.h"
#include "platform/render/ui/UiShaders.h"

class Camera;
class Canvas;
class Graphic;
class Scene;

/// Draws canvases over what is already in the target. A picture is first prepared and then drawn; in between it can
/// tell what it will hide.
class UiPainter {
public:
    UiPainter();

    /// Call once a frame, before its first picture.
    void BeginFrame();
    /// The world canvases that a camera sees. `targetSize` is in pixels.
    void PrepareView(const Camera& camera, Vec2 targetSize);
    /// The same, if there is a camera, with the screen canvases on top.
    void PrepareScreen(const Camera* camera, Vec2 targetSize);

    /// In pixels from the bottom left: nothing outside it shows through. Empty when the whole target is covered.
    std::optional<Box2> Uncovered() const { return _mesh.Uncovered(); }
    /// Into the bound framebuffer, with no regard to depth. Leaves blending off.
    void Draw();
    /// Fills the target with that paint.
    void Rehearse(const UiMesh::Paint& paint, Vec2 targetSize);
    /// Prepares one more drawing of the scene for a target of that size, and tells whether there was any work.
    bool PrepareNext(Scene& scene, Vec2 targetSize);

private:
    void Begin(Vec2 targetSize);
    void AddWorldCanvases(const Camera& camera);
    void Add(const Canvas& canvas, const Mat4& worldToPixels);
    float RestingScale() const;
    bool IsSteady(const Graphic& graphic, float scale);

    Vec2 _targetSize;
    Atlas _atlas;
    SpritesAhead _spritesAhead;
    UiMesh _mesh;
    UiShaders _shaders;
    gl::Buffer _buffer;
    /// Of the graphics that are not at the screen's own scale, in this frame and in the one before.
    std::unordered_map<const Graphic*, float> _scales;
    std::unordered_map<const Graphic*, float> _lastScales;
};
