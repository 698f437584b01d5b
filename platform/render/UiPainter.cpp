/*
 * Collects the graphics of canvases into one mesh and then draws that mesh in batches. PrepareView
 * and PrepareScreen both clear the mesh, add their canvases and finish it, and Draw uploads
 * whatever the last of them left, so a picture has to be drawn before the next is prepared.
 * BeginFrame comes before them, because it turns this frame's recorded scales into the last
 * frame's, by which a graphic is judged steady or changing.
 */
#include "platform/render/UiPainter.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "platform/render/Camera.h"
#include "platform/render/View.h"
#include "platform/render/ui/ImagePainter.h"
#include "platform/render/ui/LabelPainter.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace {

/// Puts the origin at the centre of the target.
Mat4 Centred(Vec2 targetSize, Vec2 scale) {
    // Scales first, then moves by half the target. For a target of 800 by 600 and a scale of 400
    // by 300, the point (-1, -1) lands on pixel (0, 0) and (1, 1) on (800, 600).
    return Compose(Vec3(targetSize / 2.f, 0), Quat(1, 0, 0, 0), Vec3(scale, 1));
}

bool IsSameScale(float a, float b) {
    constexpr float kTolerance = 0.0005f;
    // The tolerance is relative: at a scale of 2, a difference of up to 0.001 still counts as the
    // same.
    return std::abs(a - b) <= a * kTolerance;
}

/// What pops in or pulses is stretched from the pictures that it needs at rest, and makes no others on its way.
float ScaleWhileChanging(float scale, float resting) {
    constexpr float kMostShrunk = 0.5f;
    constexpr float kMostStretched = 1.12f;
    // With a resting scale of 2, scales from 1 to 2.24 use the pictures made for 2; outside that
    // range the stretching would be too strong, and the scale itself is used.
    return scale >= resting * kMostShrunk && scale <= resting * kMostStretched ? resting : scale;
}

}  // namespace

UiPainter::UiPainter()
    : _buffer(sizeof(UiMesh::Vertex), {{gl::Attribute::Floats, 2, offsetof(UiMesh::Vertex, position)},
                                       {gl::Attribute::Floats, 2, offsetof(UiMesh::Vertex, uv)},
                                       {gl::Attribute::Bytes, 4, offsetof(UiMesh::Vertex, color)},
                                       {gl::Attribute::Floats, 1, offsetof(UiMesh::Vertex, grey)}}) {}

void UiPainter::BeginFrame() {
    _atlas.Trim(Screen::Size());
    // Leaves this frame's map empty, so a graphic that is no longer drawn drops out after one more
    // frame. The keys are only compared, never followed, so a graphic may be destroyed in the
    // meantime.
    _lastScales = std::exchange(_scales, {});
}

void UiPainter::PrepareView(const Camera& camera, Vec2 targetSize) {
    Begin(targetSize);
    AddWorldCanvases(camera);
    _mesh.Finish();
}

void UiPainter::PrepareScreen(const Camera* camera, Vec2 targetSize) {
    Begin(targetSize);
    if (camera) AddWorldCanvases(*camera);
    // The width alone sets the scale of both axes, so units stay square and a taller target shows
    // more of them in height.
    const Mat4 unitsToPixels = Centred(targetSize, Vec2(targetSize.x / Screen::kUnitsWide));
    for (const Canvas* canvas : Canvas::OnScreen(Scene::Current())) Add(*canvas, unitsToPixels);
    _mesh.Finish();
}

void UiPainter::Draw() {
    if (_mesh.Batches().empty()) return;
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_CULL_FACE);
    // This blend function expects colours that are already multiplied by their alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    _buffer.Upload(std::as_bytes(std::span(_mesh.Vertices())), _mesh.Indices());
    for (const UiMesh::Batch& batch : _mesh.Batches()) {
        _shaders.Use(batch, _targetSize);
        _buffer.Draw(batch.firstIndex, batch.indexCount);
    }
    glDisable(GL_BLEND);
}

// Takes the same path as a real picture and replaces the prepared one, so it must not come between
// a Prepare call and its Draw.
void UiPainter::Rehearse(const UiMesh::Paint& paint, Vec2 targetSize) {
    Begin(targetSize);
    _mesh.Add(Polygon({{0, 0}, targetSize}, {}), paint, std::nullopt);
    _mesh.Finish();
    Draw();
}

bool UiPainter::PrepareNext(Scene& scene, Vec2 targetSize) {
    return _spritesAhead.PrepareNext(scene, _atlas, targetSize.x / Screen::kUnitsWide);
}

void UiPainter::Begin(Vec2 targetSize) {
    _targetSize = targetSize;
    _mesh.Clear(targetSize);
}

void UiPainter::AddWorldCanvases(const Camera& camera) {
    const View view = camera.GetView();
    std::vector<Canvas*> canvases = Canvas::InWorld(Scene::Current());
    std::erase_if(canvases, [&](const Canvas* canvas) { return !camera.Shows(*canvas->node); });
    // Within one order the farthest comes first: canvases at depths 5 and 2 get the keys -5 and
    // -2, so the nearer one is added later. Ties keep the order that InWorld gave.
    std::ranges::stable_sort(canvases, {}, [&](const Canvas* canvas) {
        return std::pair(canvas->order, -glm::dot(Vec3(canvas->node->WorldMatrix()[3]), view.Forward()));
    });
    const Mat4 worldToPixels = Centred(_targetSize, _targetSize / 2.f) * view.WorldToClip();
    for (const Canvas* canvas : canvases) Add(*canvas, worldToPixels);
}

void UiPainter::Add(const Canvas& canvas, const Mat4& worldToPixels) {
    canvas.ForEachGraphic([&](const Graphic& graphic, const Placement& placement) {
        const Projection projection(placement, worldToPixels);
        if (!projection.IsVisible()) return;
        const float scale = projection.Scale();
        // IsSteady also records the scale for the next frame, so it has to run for each visible
        // graphic, whatever its kind.
        const bool steady = IsSteady(graphic, scale);
        const float pictureScale = steady ? scale : ScaleWhileChanging(scale, RestingScale());
        if (const auto* image = dynamic_cast<const Image*>(&graphic)) {
            ImagePainter(*image, placement, projection, pictureScale, _mesh).Paint(_atlas);
        } else if (const auto* label = dynamic_cast<const Label*>(&graphic)) {
            LabelPainter(*label, placement, projection, pictureScale, steady, _mesh).Paint(_atlas);
        }
    });
}

float UiPainter::RestingScale() const {
    return _targetSize.x / Screen::kUnitsWide;
}

// At the resting scale a graphic is steady at once and needs no record. Otherwise it has to repeat
// its scale of the frame before: 1.5 after 1.5 is steady, while 1.5 after 1.4, or with no record,
// is not.
bool UiPainter::IsSteady(const Graphic& graphic, float scale) {
    if (IsSameScale(scale, RestingScale())) return true;
    _scales[&graphic] = scale;
    const auto last = _lastScales.find(&graphic);
    return last != _lastScales.end() && IsSameScale(scale, last->second);
}
