/*
 * Turns one interface image into polygons of a UiMesh. The constructor settles the box and the
 * paint, and Paint chooses between a texture, a plain colour, a sliced sprite and a whole sprite.
 * All of them end in Add, which cuts the part down to the image's fill and projects it. Sprites
 * come from the Atlas, so their paint also names the page.
 */
#include "platform/render/ui/ImagePainter.h"

#include <numbers>

#include "platform/render/RenderTexture.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

namespace {

const Box2 kWholeTexture{{0, 0}, {1, 1}};

/// The part of a polygon between two shares of a clockwise turn from the top, at most half a turn apart.
Polygon Sector(const Polygon& polygon, Vec2 centre, float from, float to) {
    if (to <= from) return {};
    // Points clockwise from the ray at this share, at right angles to it: share 0 gives (1, 0),
    // the right half. Two such cuts leave a wedge, which works up to half a turn.
    const auto ahead = [](float share) {
        const float angle = share * 2 * std::numbers::pi_v<float>;
        return Vec2(std::cos(angle), -std::sin(angle));
    };
    return polygon.Cut(ahead(from), glm::dot(ahead(from), centre)).Cut(-ahead(to), glm::dot(-ahead(to), centre));
}

}  // namespace

ImagePainter::ImagePainter(const Image& image, const Placement& placement, const Projection& projection,
                           float pictureScale, UiMesh& mesh)
    : _image(image),
      _projection(projection),
      _pictureScale(pictureScale),
      _mesh(mesh),
      _box(image.ShownBox(placement.box)),
      _paint{image.color, image.greyed || placement.greyed} {
    _paint.color.a *= placement.alpha;
    _paint.dissolve = image.material.Get();
}

void ImagePainter::Paint(Atlas& atlas) {
    if (_paint.color.a <= 0 || _box.IsEmpty()) return;
    if (_image.texture) {
        _paint.texture = _image.texture->Picture();
        // A texture that has no picture paints nothing, rather than a plain box.
        if (_paint.texture) Add({_box, kWholeTexture}, _paint, true);
    } else if (!_image.sprite) {
        Add({_box, {}}, _paint, true);
    } else if (_image.sprite->IsSliced()) {
        PaintSlices(*_image.sprite, atlas);
    } else {
        PaintSprite(*_image.sprite, atlas);
    }
}

void ImagePainter::PaintSprite(const Sprite& sprite, Atlas& atlas) {
    const Vec2 stretch = _box.Size() / sprite.Size();
    // The larger stretch sets the size, so that the sprite is not made too coarse for either
    // direction.
    const Atlas::Region& region = atlas.Find(sprite, std::max(stretch.x, stretch.y) * _pictureScale);
    _paint.texture = region.page;
    _paint.isAtlas = true;
    Add({_box, region.uv}, _paint, false);
}

void ImagePainter::PaintSlices(const Sprite& sprite, Atlas& atlas) {
    const Box2 middle = sprite.Middle();
    const Vec2 before = middle.min, after = sprite.Size() - middle.max;
    // Borders too large for the box shrink alike both ways, so that round corners stay round.
    const Vec2 fit = _box.Size() / glm::max(before + after, Vec2(1));
    // Borders of 20 and 20 in a box 30 wide give a fit of 0.75. The floor of 1 in the division
    // above avoids dividing by zero for a sprite without borders.
    const float scale = std::min({_image.sliceScale, fit.x, fit.y});
    if (scale <= 0) return;

    const Atlas::Region& region = atlas.Find(sprite, scale * _pictureScale);
    const auto uvOf = [&](Vec2 point) { return glm::mix(region.uv.min, region.uv.max, point / sprite.Size()); };
    // Four grid lines each way, with matching ones in the texture. When the borders had to shrink,
    // the two inner lines meet and the middle has no width or no height.
    const Vec2 edges[] = {_box.min, _box.min + before * scale, _box.max - after * scale, _box.max};
    const Vec2 uvs[] = {region.uv.min, uvOf(middle.min), uvOf(middle.max), region.uv.max};

    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto cellOf = [&](const Vec2* grid) {
                return Box2{{grid[column].x, grid[row].y}, {grid[column + 1].x, grid[row + 1].y}};
            };
            UiMesh::Paint paint = _paint;
            // A middle of a single colour needs no texture; the colour goes into the paint
            // instead. The copy keeps this from reaching the other cells.
            if (const auto flat = row == 1 && column == 1 ? sprite.MiddleColor() : std::nullopt) {
                paint.color = paint.color * *flat;
            } else {
                paint.texture = region.page;
                paint.isAtlas = true;
            }
            Add({cellOf(edges), cellOf(uvs)}, paint, true);
        }
    }
}

void ImagePainter::Add(const Polygon& part, const UiMesh::Paint& paint, bool snap) {
    const auto add = [&](const Polygon& shown, bool snapped) {
        _mesh.Add(snapped ? _projection.Snapped(shown) : _projection(shown), paint, _projection.Clip());
    };
    const float amount = _image.fillAmount;
    if (_image.fill == Image::Fill::None || amount >= 1) return add(part, snap);
    // Cuts the part by the filled share of the whole box, so that the nine slices of a sprite fill
    // as one image.
    if (_image.fill != Image::Fill::Radial) return add(part.Inside(FilledBox()), snap);

    const Vec2 centre = _box.Centre();
    const float from = _image.fillReversed ? 1 - amount : 0, to = from + amount;
    // Done in two halves because Sector spans at most half a turn: 0.75 becomes 0 to 0.5 and 0.5
    // to 0.75. At 0.25 the second one is empty. Slanted edges are not snapped to pixels.
    add(Sector(part, centre, from, std::min(to, 0.5f)), false);
    add(Sector(part, centre, std::max(from, 0.5f), to), false);
}

Box2 ImagePainter::FilledBox() const {
    const int axis = _image.fill == Image::Fill::Horizontal ? 0 : 1;
    // For a box from 10 to 50, an amount of 0.25 fills 10 to 20, or 40 to 50 when reversed.
    const float length = _box.Size()[axis] * _image.fillAmount;
    Box2 filled = _box;
    if (_image.fillReversed) {
        filled.min[axis] = _box.max[axis] - length;
    } else {
        filled.max[axis] = _box.min[axis] + length;
    }
    return filled;
}
