#pragma once

#include "platform/render/ui/Atlas.h"
#include "platform/render/ui/Projection.h"
#include "platform/render/ui/UiMesh.h"

class Image;

/// Turns one image into polygons.
class ImagePainter {
public:
    /// `pictureScale` is the pixels to a unit that its sprite is made for.
    ImagePainter(const Image& image, const Placement& placement, const Projection& projection, float pictureScale,
                 UiMesh& mesh);

    void Paint(Atlas& atlas);

private:
    void PaintSprite(const Sprite& sprite, Atlas& atlas);
    void PaintSlices(const Sprite& sprite, Atlas& atlas);
    /// Adds as much of a part of the image as its fill shows.
    void Add(const Polygon& part, const UiMesh::Paint& paint, bool snap);
    Box2 FilledBox() const;

    const Image& _image;
    const Projection& _projection;
    float _pictureScale;
    UiMesh& _mesh;
    Box2 _box;
    UiMesh::Paint _paint;
};
