#pragma once

#include "platform/render/Material.h"
#include "platform/render/model/Bounds.h"
#include "platform/scene/Component.h"

class ShapeList;

/// Draws a list of shapes at its node (docs/reference/models.md). Disabling it hides them.
class Mesh : public Component {
public:
    Asset<ShapeList> shapes;
    Asset<Material> material;
    /// Multiplies the shapes' colours; its alpha fades them.
    Color color;
    /// Adds its colour to what is behind it.
    bool additive = false;

    /// The box round it in the world, also while it is hidden. Without shapes it is the node's position.
    Bounds WorldBounds() const;

    DESCRIBE(Mesh, FIELDS(shapes, material, color, additive))

private:
    void OnEnable() override;
    void OnCheck(Problems& problems) const override;
};
