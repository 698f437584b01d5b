/*
 * Tints the shared material with the colour at an index; at() throws if the index is outside the
 * list.
 */
#include "hub/GuardModel.h"

REGISTER(GuardModel)

void GuardModel::SetBodyColor(int targetColor) {
    modelMaterialForColoring->SetColor(Material::kTintColor, colors.at(targetColor));
}
