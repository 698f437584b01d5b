/*
 * Gathers the light for one camera: an ambient colour, any number of suns, and at most one torch
 * and one shadow. Studio light skips the scene's lights; otherwise each is sorted by type, and a
 * moon steps in if no sun was added.
 */
#include "platform/render/passes/Lighting.h"

#include "platform/render/Camera.h"
#include "platform/render/ColorVector.h"
#include "platform/render/Graphics.h"
#include "platform/render/Light.h"
#include "platform/render/View.h"

namespace {

/// What a sun of intensity 1 adds to the ambient light.
constexpr float kSunStrength = 0.54f;
constexpr float kLowestShadowSun = 0.1f;
const Vec3 kFullShade(0.72f, 0.77f, 0.86f);
/// With no sun, this share of the ambient light comes from one side, or nothing would have a form.
constexpr float kMoonShare = 0.45f;
constexpr float kMoonShadowDepth = 0.6f;
const Vec3 kTowardsMoon = glm::normalize(Vec3(0.25f, 0.85f, -0.46f));
/// Right of, above and behind the camera.
const Vec3 kTowardsStudioSun = glm::normalize(Vec3(0.35f, 0.55f, -0.75f));

}  // namespace

Lighting::Lighting(const Camera& camera, const View& view) {
    if (camera.studioLight) {
        ambient = Rgb(Graphics::kDaylightAmbient);
        suns.push_back({camera.node->Rotation() * kTowardsStudioSun, Rgb(Light::kSunlight) * kSunStrength});
        return;
    }
    ambient = Rgb(Graphics::Current().ambient);
    Graphics::Current().lights.ForEach([&](const Light& light) {
        if (light.intensity <= 0) return;
        switch (light.type) {
            case Light::Type::Sun:
                return AddSun({-light.node->Forward(), Rgb(light.color) * light.intensity * kSunStrength},
                              light.intensity, camera.groundHeight);
            case Light::Type::Point: return OfferTorch(light, view);
            // Replaces the ambient colour, so the last such light wins.
            case Light::Type::Ambient: ambient = Rgb(light.color) * light.intensity;
        }
    });
    if (suns.empty()) {
        AddSun({kTowardsMoon, ambient * kMoonShare}, kMoonShadowDepth, camera.groundHeight);
        // The moon takes its share before this line dims the ambient light. A face looking
        // straight up gets about 0.38 from the moon and 0.62 from here, so it stays as bright as
        // before.
        ambient *= 1 - kMoonShare * kTowardsMoon.y;
    }
}

void Lighting::AddSun(const Sun& sun, float shadowDepth, float groundHeight) {
    suns.push_back(sun);
    const Vec3 shade = Lerp(Vec3(1), kFullShade, shadowDepth);
    // The darkest shade wins and a tie keeps the earlier one. A low sun still lights but casts no
    // shadow, as Project divides by its height.
    if (sun.towards.y < kLowestShadowSun || shade.r >= (shadows ? shadows->shade.r : 1)) return;
    shadows = {sun.towards, groundHeight, shade};
}

void Lighting::OfferTorch(const Light& light, const View& view) {
    const Vec3 position = light.node->Position();
    if (light.range <= 0 || !view.Sees(position, light.range)) return;
    // Measures how far a point lies from the line of sight; the torch nearest to it is kept.
    const auto offCentre = [&](Vec3 point) { return glm::length(glm::cross(point - view.Position(), view.Forward())); };
    if (torch && offCentre(torch->position) <= offCentre(position)) return;
    torch = {position, Rgb(light.color) * light.intensity, light.range};
}
