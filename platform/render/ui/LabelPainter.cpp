/*
 * Turns the glyphs of a laid-out label into textured quads in the mesh. Paint works out the
 * colours and goes over the layout twice when there is an outline, so that no outline covers a
 * neighbouring letter. PaintGlyph then chooses a size to rasterise at, gets the glyph's picture
 * from the atlas and places it, either directly in pixels or through the projection.
 */
#include "platform/render/ui/LabelPainter.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"

namespace {

/// In pixels; larger text is stretched.
constexpr float kLargestGlyph = 256;
/// Below this many pixels, letters set on whole pixels would be visibly unevenly spaced.
constexpr float kFinelySpacedBelow = 40;
constexpr float kPlacesInAPixel = 4;

}  // namespace

LabelPainter::LabelPainter(const Label& label, const Placement& placement, const Projection& projection,
                           float pictureScale, bool steady, UiMesh& mesh)
    : _label(label),
      _placement(placement),
      _projection(projection),
      _pictureScale(pictureScale),
      _snapped(steady && projection.IsPlain()),
      _mesh(mesh) {}

void LabelPainter::Paint(Atlas& atlas) {
    const Color color = _label.ShownColor();
    const float alpha = color.a * _placement.alpha;
    if (alpha <= 0 || _label.text.empty()) return;
    const TextLayout& layout = _label.LayoutIn(_placement.box.Size());

    if (const float outline = _label.OutlineWidth(); outline > 0) {
        Color ink = _label.OutlineColor();
        // The outline lies under the letters too; fading it faster keeps them from turning dark as they vanish.
        ink.a *= alpha * alpha;
        for (const TextLayout::Glyph& glyph : layout.Glyphs()) PaintGlyph(glyph, outline, ink, atlas);
    }
    for (const TextLayout::Glyph& glyph : layout.Glyphs()) {
        Color own = glyph.color.value_or(color);
        // `alpha` already holds the label's own alpha, so a glyph without a colour takes it as it
        // is, while a coloured one multiplies it in.
        own.a = glyph.color ? own.a * alpha : alpha;
        PaintGlyph(glyph, 0, own, atlas);
    }
}

void LabelPainter::PaintGlyph(const TextLayout::Glyph& glyph, float outline, Color color, Atlas& atlas) {
    const Vec2 pen = _placement.box.Centre() + glyph.pen;
    const float exactSize = glyph.size * _pictureScale;
    // A snapped quad takes its size straight from the atlas picture, so text above the largest
    // size has to go through the projection to be enlarged.
    const bool snapped = _snapped && exactSize <= kLargestGlyph;
    const bool isFixed = snapped || _pictureScale != _projection.Scale();
    const float size = std::min(isFixed ? exactSize : Atlas::StepAbove(exactSize), kLargestGlyph);
    // Atlas pixels to a unit. With a glyph size of 30 and a scale of 10, the exact size of 300 is
    // held to 256; dividing the box by 256 / 30 brings it back to units, and the projection
    // stretches it to 300 pixels.
    const float scale = size / glyph.size;

    const Vec2 pixel = _projection(pen);
    const float places = size < kFinelySpacedBelow ? kPlacesInAPixel : 1;
    // Small text keeps quarters of a pixel: 10.3 becomes 10.25, so the origin is 10 and the atlas
    // is asked for a glyph shifted by 0.25.
    const float x = std::round(pixel.x * places) / places;
    const Vec2 origin(std::floor(x), std::round(pixel.y));

    const Atlas::Glyph& drawn =
        atlas.Find(*glyph.shape.face, glyph.shape.index, size, outline * scale, snapped ? x - origin.x : 0);
    if (!drawn.region.page) return;
    const Polygon polygon =
        snapped ? Polygon({origin + drawn.box.min, origin + drawn.box.max}, drawn.region.uv)
                : _projection(Polygon({pen + drawn.box.min / scale, pen + drawn.box.max / scale}, drawn.region.uv));
    _mesh.Add(polygon, {color, _placement.greyed, drawn.region.page, true}, _projection.Clip());
}
