#pragma once

#include "platform/core/Color.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"

/// Something drawn in the rectangle of its node: the base of Label and Image.
class Graphic : public Component {
public:
    Color color;
    /// Keeps the pointer from what lies beneath. Controls need no such graphic: they take their whole rectangle.
    bool blocksPointer = false;

    /// The size the content asks for when it may be `width` wide, or as wide as it likes when that is 0.
    virtual Vec2 PreferredSize(float /*width*/) const { return {0, 0}; }

    DESCRIBE(Graphic, FIELDS(color, blocksPointer))

protected:
    /// Call when the preferred size may have changed. Costs nothing unless a rectangle fits this content.
    void InvalidateLayout();
};
