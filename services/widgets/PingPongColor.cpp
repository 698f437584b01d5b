/*
 * Works out a share from 0 to 1 from the scaled clock alone and blends the two colours by it, so
 * components with the same frequency swing in step.
 */
#include "services/widgets/PingPongColor.h"

#include <cmath>

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

REGISTER(PingPongColor)

void PingPongColor::OnFrame(const Frame&) {
    // The remainder by 2 lies between -1 and 1, and its size rises and falls evenly. At frequency
    // 1.5, 0.5 s gives 0.75; 1 s gives 1.5, whose remainder is -0.5, so the share is 0.5 on the
    // way back.
    const auto share = static_cast<float>(std::abs(std::remainder(frequency * Time::Elapsed(), 2)));
    Paint(Lerp(startColor, targetColor, share));
}

void PingPongColor::Paint(Color color) {
    switch (objectType) {
        case ObjectType::Text: node->Require<Label>().color = color; break;
        case ObjectType::Image: node->Require<Image>().color = color; break;
        case ObjectType::Outline: node->Require<Label>().outlineColor = color; break;
        case ObjectType::Projector: node->Require<Mesh>().color = color; break;
        case ObjectType::Shader: node->Require<Mesh>().material->SetColor(Material::kColor, color); break;
    }
}
