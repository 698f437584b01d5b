/*
 * Gathers a frame's polygons in painting order and turns them into vertices, indices and batches.
 * Clear comes first, then the calls to Add, then Finish, which walks the pieces from the top down
 * to cut away what is hidden and emits the remains from the bottom up. Uncovered relies on the
 * covers that Finish leaves behind, so it has to be called after it.
 */
#include "platform/render/ui/UiMesh.h"

#include <algorithm>

namespace {

/// In pixels: smaller opaque rectangles save less than the extra triangles around them cost.
constexpr float kSmallestCover = 2000;
/// In pixels: a translucent flat colour this large is worth a batch without a texture.
constexpr float kSmallestFlatBatch = 20000;

float Area(const Box2& box) {
    return box.Size().x * box.Size().y;
}

bool IsFlat(const UiMesh::Paint& paint) {
    return !paint.texture && !paint.dissolve;
}

}  // namespace

void UiMesh::Clear(Vec2 screenSize) {
    _screen = {{0, 0}, screenSize};
    _pieces.clear();
}

void UiMesh::Add(const Polygon& polygon, const Paint& paint, const std::optional<Box2>& clip) {
    if (paint.color.a <= 0) return;
    const Polygon shown = (clip ? polygon.Inside(*clip) : polygon).Inside(_screen);
    if (shown.IsEmpty()) return;
    // A cover hides everything within its bounds, so it has to fill them completely. A textured or
    // dissolving piece may have holes, and a turned one leaves corners free.
    const bool opaque =
        IsFlat(paint) && paint.color.a >= 1 && shown.IsUpright() && Area(shown.Bounds()) >= kSmallestCover;
    _pieces.push_back({shown, paint, opaque});
}

void UiMesh::Finish() {
    _visible.clear();
    _covers.clear();
    // Each piece is cut before its own cover is added, so it is hidden only by what lies above it
    // and not by itself.
    for (auto piece = _pieces.rbegin(); piece != _pieces.rend(); ++piece) {
        AddVisible(*piece, 0, _visible);
        if (piece->opaque) _covers.push_back(piece->polygon.Bounds());
    }

    _vertices.clear();
    _indices.clear();
    _batches.clear();
    // Nothing is left under the opaque pieces, so they can all go first, in one batch.
    for (const bool opaque : {true, false}) {
        for (auto piece = _visible.rbegin(); piece != _visible.rend(); ++piece) {
            if (piece->opaque == opaque) Emit(*piece);
        }
    }
}

std::optional<Box2> UiMesh::Uncovered() const {
    std::vector<Piece> gaps;
    // Treats the whole screen as a piece below all others; what survives the covers is where the
    // background shows.
    AddVisible({Polygon(_screen, {})}, 0, gaps);
    std::optional<Box2> all;
    for (const Piece& gap : gaps) {
        const Box2 box = gap.polygon.Bounds();
        all = all ? Box2{glm::min(all->min, box.min), glm::max(all->max, box.max)} : box;
    }
    return all;
}

void UiMesh::AddVisible(const Piece& piece, std::size_t firstCover, std::vector<Piece>& visible) const {
    if (piece.polygon.IsEmpty()) return;
    const Box2 bounds = piece.polygon.Bounds();
    for (std::size_t i = firstCover; i < _covers.size(); ++i) {
        const Box2& cover = _covers[i];
        // Covers passed over here miss the whole piece and so its parts too, which is why the
        // recursion can go on from i + 1.
        if (bounds.Intersection(cover).IsEmpty()) continue;
        // Below, above, left and right of the cover, without overlap. For a piece from 0 to 100
        // both ways and a cover from 20 to 60, they measure 100x20, 100x40, 20x40 and 40x40. Where
        // the cover reaches past the piece, that side comes out empty and is dropped.
        const Box2 around[] = {{bounds.min, {bounds.max.x, cover.min.y}},
                               {{bounds.min.x, cover.max.y}, bounds.max},
                               {{bounds.min.x, cover.min.y}, {cover.min.x, cover.max.y}},
                               {{cover.max.x, cover.min.y}, {bounds.max.x, cover.max.y}}};
        for (const Box2& side : around)
            AddVisible({piece.polygon.Inside(side), piece.paint, piece.opaque}, i + 1, visible);
        return;
    }
    visible.push_back(piece);
}

void UiMesh::Emit(const Piece& piece) {
    const Paint& paint = piece.paint;
    const float alpha = std::min(paint.color.a, 1.f);
    const std::uint32_t color = glm::packUnorm4x8(Vec4(Vec3(paint.color.r, paint.color.g, paint.color.b), 1) * alpha);
    const auto corners = piece.polygon.Corners();
    const auto first = static_cast<std::uint32_t>(_vertices.size());
    for (const Polygon::Corner& corner : corners) {
        _vertices.push_back({corner.position, paint.texture ? corner.uv : Vec2(0), color, paint.greyed ? 1.f : 0.f});
    }
    // Has to come before the indices are added, because a new batch starts at the current end of
    // the list.
    Batch& batch = BatchFor(piece);
    // A fan around the first corner, which suits convex shapes: five corners give 0 1 2, 0 2 3 and
    // 0 3 4.
    for (std::uint32_t i = 2; i < corners.size(); ++i)
        _indices.insert(_indices.end(), {first, first + i - 1, first + i});
    batch.indexCount = _indices.size() - batch.firstIndex;
}

UiMesh::Batch& UiMesh::BatchFor(const Piece& piece) {
    const Paint& paint = piece.paint;
    // Only the last batch may be joined, since going back to an earlier one would change what is
    // drawn on top.
    if (!_batches.empty()) {
        Batch& last = _batches.back();
        // A flat 100x100 piece joins an atlas batch, while a 200x200 one reaches the limit and
        // gets a batch of its own.
        const bool ridesOnAtlas = IsFlat(paint) && last.isAtlas && Area(piece.polygon.Bounds()) < kSmallestFlatBatch;
        const bool sameFill = last.dissolve == paint.dissolve && (last.texture == paint.texture || ridesOnAtlas);
        if (sameFill && last.blended != piece.opaque) return last;
    }
    return _batches.emplace_back(
        Batch{paint.texture, paint.isAtlas, paint.dissolve, !piece.opaque, _indices.size(), 0});
}
