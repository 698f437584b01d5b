#pragma once

#include "platform/render/Material.h"
#include "platform/scene/Component.h"

/// Colours, fades or flashes all the meshes at and under its node, such as the limbs of a figure.
class MeshGroup : public Component {
public:
    Color color;
    /// From 0 to 1: how far everything turns to `flashColor`.
    float flash = 0;
    Color flashColor;
    /// For the meshes that have none of their own.
    Asset<Material> material;

    DESCRIBE(MeshGroup, FIELDS(color, flash, flashColor, material))

private:
    void OnEnable() override;
};
