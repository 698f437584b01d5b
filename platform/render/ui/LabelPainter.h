#pragma once

#include "platform/render/ui/Atlas.h"
#include "platform/render/ui/Projection.h"
#include "platform/render/ui/UiMesh.h"
#include "platform/ui/text/TextLayout.h"

class Label;

/// Turns one label into polygons.
class LabelPainter {
public:
    /// A `steady` label is rasterised at exactly its size and set on whole pixels. One whose scale is changing is
    /// stretched instead, so that it moves smoothly and does not fill the atlas: from `pictureScale` where that is not
    /// its own, else from a few fixed sizes.
    LabelPainter(const Label& label, const Placement& placement, const Projection& projection, float pictureScale,
                 bool steady, UiMesh& mesh);

    void Paint(Atlas& atlas);

private:
    void PaintGlyph(const TextLayout::Glyph& glyph, float outline, Color color, Atlas& atlas);

    const Label& _label;
    const Placement& _placement;
    const Projection& _projection;
    float _pictureScale;
    bool _snapped;
    UiMesh& _mesh;
};
