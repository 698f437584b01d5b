#pragma once

#include <optional>

#include "platform/core/Math.h"

/// Where and how a node of a canvas shows.
struct Placement {
    /// From the node's space to the world. A screen canvas's world is in interface units, (0, 0) at the centre.
    Mat4 matrix;
    /// The node's rectangle in its own space.
    Box2 box;
    /// The product of the canvas groups above.
    float alpha = 1;
    /// In the space that `matrix` leads to. Only screen canvases clip.
    std::optional<Box2> clip;
    /// On a control that cannot be used: draw without colour.
    bool greyed = false;
    /// How far a pressed button has lowered it. It is part of `matrix`.
    float sunk = 0;
    bool takesPointer = true;
    bool interactable = true;

    /// The upright rectangle round `box`, in the space that `matrix` leads to.
    Box2 Bounds() const { return BoundsOf(box, matrix); }
    /// The part of the bounds that the clip leaves.
    Box2 VisibleBounds() const { return clip ? Bounds().Intersection(*clip) : Bounds(); }
    /// Hides from here down whatever lies outside this rectangle.
    void ClipToBox() { clip = VisibleBounds(); }

    static Box2 BoundsOf(const Box2& box, const Mat4& matrix) {
        const Vec2 centre = matrix * Vec4(box.Centre(), 0, 1);
        const Vec2 half = (glm::abs(Vec2(matrix[0])) * box.Size().x + glm::abs(Vec2(matrix[1])) * box.Size().y) / 2.f;
        return {centre - half, centre + half};
    }
};

/// For a component that changes how its node and all below it show.
class CanvasEffect {
public:
    virtual void Apply(Placement& placement) const = 0;

protected:
    ~CanvasEffect() = default;
};
