#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/Placement.h"

/// Hides, from the eye and from the pointer, whatever of its children lies outside its rectangle.
class Clip : public Component, public CanvasEffect {
public:
    void Apply(Placement& placement) const override { placement.ClipToBox(); }

    DESCRIBE(Clip)
};
