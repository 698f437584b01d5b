#pragma once

#include "platform/data/Asset.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Sprite.h"

class Material;
class RenderTexture;

/// Fills its rectangle with a sprite, with what a camera sees, or else with its plain colour. The colour tints the
/// other two.
class Image : public Graphic {
public:
    /// Fills run from the left, from the bottom, and clockwise from the top.
    enum class Fill { None, Horizontal, Vertical, Radial };

    Asset<Sprite> sprite;
    Asset<RenderTexture> texture;
    /// Fits the picture into the rectangle instead of stretching it.
    bool keepAspect = false;
    /// Makes the borders of a sliced sprite thicker or thinner.
    float sliceScale = 1;
    Fill fill = Fill::None;
    float fillAmount = 1;
    /// Fills from the other end, or anticlockwise.
    bool fillReversed = false;
    bool greyed = false;
    /// Dissolves the image: "_Level" runs from 0, whole, to 1, gone, behind an edge "_Edges" wide that is coloured from
    /// "_EdgeColour1" to "_EdgeColour2".
    Asset<Material> material;

    /// The part of `box` that the picture takes.
    Box2 ShownBox(const Box2& box) const;
    Vec2 PreferredSize(float width) const override;
    void OnFieldsChanged() override { InvalidateLayout(); }

    DESCRIBE(Image, BASE(Graphic),
             FIELDS(sprite, texture, keepAspect, sliceScale, fill, fillAmount, fillReversed, greyed, material))
};
