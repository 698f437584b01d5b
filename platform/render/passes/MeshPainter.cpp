/*
 * Turns meshes into polygons in the batches of Passes, doing the culling, placing and lighting on
 * the processor. The constructor indexes mesh groups by node. Paint then takes one mesh at a time,
 * drops it early when neither it nor its shadow can be seen, and gathers an Instance with the eye
 * and the sun carried into the mesh's own space. Each piece goes to PaintPiece, which writes its
 * faces to the batch BatchFor picks, and to PaintShadow, which flattens them along the sun.
 * Passes::Draw later draws what the batches hold.
 */
#include "platform/render/passes/MeshPainter.h"

#include "platform/render/Clearing.h"
#include "platform/render/ColorVector.h"
#include "platform/render/Graphics.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshGroup.h"
#include "platform/render/View.h"
#include "platform/render/model/ShapeList.h"
#include "platform/render/passes/Lighting.h"
#include "platform/render/passes/Passes.h"

namespace {

// Ground tops are sorted in steps of this height: a top at 0.0123 gets order 12.
constexpr float kGroundLayerHeight = 0.001f;
// Compared with the piece's alpha times the instance's, so 0.5 still casts a shadow and 0.49 does
// not.
constexpr float kLeastAlphaForShadow = 0.5f;
// The least determinant a transform may have and still be inverted. An even scale of 0.0001 gives
// just this much.
constexpr float kLeastVolume = 1e-12f;

// The same as multiplying by the point with a fourth component of 1. The result's own fourth
// component is dropped, so this holds for affine transforms but not for projections.
Vec3 Moved(const Mat4& transform, Vec3 point) {
    return transform[0] * point.x + transform[1] * point.y + transform[2] * point.z + transform[3];
}

// Where several clearings apply to the node, the last one visited wins, as each overwrites the one
// before. Empty when none applies.
std::optional<Bounds> ClearedFor(const Node& node) {
    std::optional<Bounds> cleared;
    Graphics::Current().clearings.ForEach([&](const Clearing& clearing) {
        if (clearing.AppliesTo(node)) cleared = clearing.WorldBounds();
    });
    return cleared;
}

}  // namespace

MeshPainter::MeshPainter(const View& view, const Lighting& lighting, Passes& passes)
    : _view(view), _lighting(lighting), _passes(passes) {
    // Keeps plain pointers, so the groups must stay in place as long as the painter is used. If
    // two groups share a node, the later one replaces the earlier.
    Graphics::Current().meshGroups.ForEach([&](const MeshGroup& group) { _groups[group.node] = &group; });
}

void MeshPainter::Paint(const Mesh& mesh) {
    if (!mesh.shapes) return;
    const Geometry& geometry = mesh.shapes->GetGeometry();
    if (geometry.pieces.empty()) return;
    const Mat4 transform = mesh.node->WorldMatrix();
    // The largest scale keeps the bounding sphere big enough under uneven scaling: a radius of 2
    // scaled by (1, 3, 1) becomes 6.
    const float scale = LargestScale(transform);
    const Vec3 middle = Moved(transform, geometry.bounds.Centre());
    const float reach = geometry.bounds.Radius() * scale;
    // A mesh outside the view may still throw a shadow into it, so both have to be missed.
    if (!_view.Sees(middle, reach) && !SeesShadow(middle, reach)) return;
    // Must come before the inverse, which divides by this determinant. A mesh scaled to nothing
    // along one axis ends here.
    if (std::abs(glm::determinant(glm::mat3(transform))) < kLeastVolume) return;

    const Mat4 inverse = glm::inverse(transform);
    // Normals take the transposed inverse, which keeps them at right angles to their faces under
    // uneven scaling. Moving the eye into mesh space once lets faces be culled before any corner
    // is transformed.
    Instance instance{.geometry = geometry,
                      .transform = transform,
                      .scale = scale,
                      .normalTransform = glm::transpose(glm::mat3(inverse)),
                      .eye = inverse * _view.Eye(),
                      .material = mesh.material.Get(),
                      .color = mesh.color,
                      .tint = kWhite,
                      .flash = kClear,
                      .additive = mesh.additive};
    // The fourth component of 0 makes this a direction, which the mesh's position does not shift.
    // It is not normalised again, since PaintShadow needs just the sign of a product with it.
    if (_lighting.shadows) instance.towardsSun = inverse * Vec4(_lighting.shadows->towardsSun, 0);
    // Comes before the material's colours are read, because a group may supply the material.
    ApplyGroups(*mesh.node, instance);
    if (instance.material) {
        instance.color = instance.color * instance.material->GetColor(Material::kColor);
        instance.tint = instance.material->GetColor(Material::kTintColor);
    }

    const std::optional<Bounds> cleared = ClearedFor(*mesh.node);
    for (const Geometry::Piece& piece : geometry.pieces) {
        const Vec3 centre = Moved(transform, piece.centre);
        // A piece is kept or dropped whole, by its centre alone. Ground stays even inside a
        // clearing.
        if (cleared && !piece.style.ground && cleared->Contains(centre)) continue;
        const float radius = piece.radius * scale;
        if (_view.Sees(centre, radius)) PaintPiece(instance, piece, centre);
        // Tested apart from the piece itself, whose shadow may fall in view while it is out of
        // sight.
        if (piece.style.shadow && SeesShadow(centre, radius)) PaintShadow(instance, piece);
    }
}

// Walks from the mesh's node up to the root. Colours of all groups on the way multiply, while a
// material is taken from the nearest group that has one, and then only if the mesh has none of its
// own.
void MeshPainter::ApplyGroups(const Node& node, Instance& instance) const {
    for (const Node* above = &node; above; above = above->Parent()) {
        const auto found = _groups.find(above);
        if (found == _groups.end()) continue;
        const MeshGroup& group = *found->second;
        instance.color = instance.color * group.color;
        // A stronger flash replaces a weaker one instead of adding to it: 0.3 on the node and 0.6
        // on its parent give 0.6.
        if (group.flash > instance.flash.a) instance.flash = group.flashColor.WithAlpha(Clamp01(group.flash));
        if (!instance.material) instance.material = group.material.Get();
    }
}

// A low sun stretches the shadow of a sphere, so its radius is divided by the height of the sun's
// direction: at 0.5 the reach doubles. False without shadows, which is what lets PaintShadow read
// them unchecked.
bool MeshPainter::SeesShadow(Vec3 centre, float radius) const {
    const auto& shadows = _lighting.shadows;
    return shadows && _view.Sees(shadows->Project(centre), radius / shadows->towardsSun.y);
}

// The order of the tests matters: a piece with a picture goes to that texture's batch even when it
// is see-through. Null means that there is nothing to paint.
Batch* MeshPainter::BatchFor(const Instance& instance, const Geometry::Piece& piece, Vec3 centre, float alpha) {
    if (alpha <= 0) return nullptr;
    if (piece.picture >= 0) {
        const Geometry::Picture& picture = instance.geometry.pictures[piece.picture];
        const gl::Texture* texture = _passes.sprites.Find(SpriteTextures::NameFor(picture.texture, instance.material));
        return texture ? &_passes.pictures[texture] : nullptr;
    }
    if (alpha < 1 || instance.additive) {
        // Lower orders are drawn first, so the negated depth sorts from back to front: a piece 10
        // ahead gets -10 and comes before one 3 ahead. Depth is measured from the world's origin,
        // which shifts all pieces alike.
        _passes.translucent.SetOrder(-glm::dot(centre, _view.Forward()));
        return &_passes.translucent;
    }
    if (piece.style.ground) {
        // The height in the world decides, because ground is drawn with a depth test that always
        // passes and later polygons cover earlier ones.
        const float top = Moved(instance.transform, {piece.centre.x, piece.top, piece.centre.z}).y;
        _passes.ground.SetOrder(std::round(top / kGroundLayerHeight));
        return &_passes.ground;
    }
    return &_passes.solids;
}

void MeshPainter::PaintPiece(const Instance& instance, const Geometry::Piece& piece, Vec3 centre) {
    Color color = piece.color * instance.color;
    if (piece.style.tint) color = color * instance.tint;
    Batch* batch = BatchFor(instance, piece, centre, color.a);
    if (!batch) return;

    const Geometry& geometry = instance.geometry;
    // Colours are multiplied by alpha here, as the blending in Passes::Draw expects. The flash
    // fades over the surface: at strength 0.25 a quarter is flash and three quarters remain
    // surface.
    const Vec3 surface = Rgb(color) * color.a * (1 - instance.flash.a);
    const Vec3 flash = Rgb(instance.flash) * color.a * instance.flash.a;
    // A cover of 0 leaves what lies behind at full strength, so the colour is added to it.
    const float cover = instance.additive ? 0 : color.a;
    const bool lit = !piece.style.glow && !instance.additive;
    for (const Geometry::Face& face : geometry.Faces(piece)) {
        // Skips faces turned from the eye. With an eye.w of 1 this asks whether the eye is in
        // front of the face's plane; with 0 the distance drops out and the eye counts as a
        // direction.
        if (glm::dot(face.normal, Vec3(instance.eye)) <= face.distance * instance.eye.w) continue;
        const Vec3 normal = glm::normalize(instance.normalTransform * face.normal);
        const Batch::PackedColor shade =
            Batch::Pack((lit ? surface * _lighting.Daylight(normal) : surface) + flash, cover);
        Batch::PackedColor torchlight = 0;
        if (lit && _lighting.torch) {
            // Ground faces are too large to have one direction to the torch.
            torchlight = Batch::PackTorchlight(
                surface * (piece.style.ground ? _lighting.torch->color : _lighting.Torchlight(centre, normal)));
        }
        Batch::Vertex* vertex = batch->AddPolygon(face.cornerCount);
        for (Vec3 corner : geometry.Corners(face)) {
            *vertex = {Moved(instance.transform, corner), shade, torchlight};
            // Uses the corner in mesh space, so the picture stays fixed to the shape however the
            // mesh moves.
            if (piece.picture >= 0) vertex->uv = geometry.pictures[piece.picture].UvAt(corner);
            ++vertex;
        }
    }
}

// Call only after SeesShadow has returned true, since the shadows are read without a check.
void MeshPainter::PaintShadow(const Instance& instance, const Geometry::Piece& piece) {
    if (instance.additive || piece.color.a * instance.color.a < kLeastAlphaForShadow) return;
    const Batch::PackedColor shade = Batch::Pack(_lighting.shadows->shade, 1);
    for (const Geometry::Face& face : instance.geometry.Faces(piece)) {
        // The side turned from the sun covers the same ground as the lit one, and for cones it is a single face.
        if (glm::dot(face.normal, instance.towardsSun) >= 0) continue;
        Batch::Vertex* vertex = _passes.shadows.AddPolygon(face.cornerCount);
        for (Vec3 corner : instance.geometry.Corners(face)) {
            *vertex++ = {_lighting.shadows->Project(Moved(instance.transform, corner)), shade};
        }
    }
}
