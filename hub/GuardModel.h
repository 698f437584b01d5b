#pragma once

#include "platform/render/Material.h"
#include "platform/scene/Component.h"

/// The body colours that a guard's figure can wear.
class GuardModel : public Component {
public:
    /// Shared, so every figure that uses it changes at once.
    Asset<Material> modelMaterialForColoring;
    std::vector<Color> colors;

    void SetBodyColor(int targetColor);

    DESCRIBE(GuardModel, FIELDS(modelMaterialForColoring, colors), METHODS(SetBodyColor))
};
