/*
 * Applies the stored settings shortly after the start and offers small helpers for chance, child
 * nodes and curves. Values come from Settings, which calls back into SetMobileResolution to reach
 * the graphics.
 */
#include "state/shared/Common.h"

#include "platform/core/Random.h"
#include "platform/device/Device.h"
#include "platform/render/Graphics.h"
#include "platform/render/Material.h"
#include "platform/scene/Screen.h"
#include "services/application/ApplicationCommonData.h"
#include "state/database/BD.h"
#include "state/player/Provider.h"
#include "state/shared/Settings.h"

REGISTER(Common)

namespace {

constexpr float kSettingsDelay = 0.2f;
constexpr int kCoresOfFastDevice = 8;
constexpr int kSlowDeviceRenderScale = 6;
constexpr int kFastDeviceRenderScale = 8;

int FirstRenderScale() {
    const bool fast = Device::Current().host.ProcessorCount() >= kCoresOfFastDevice;
    return fast ? kFastDeviceRenderScale : kSlowDeviceRenderScale;
}

}  // namespace

void Common::OnWake() {
    // A width other than 0 was stored by an earlier wake, and that first size is kept.
    if (Prefs().GetInt("StartResolutionX") != 0) return;
    Prefs().SetInt("StartResolutionX", Screen::Width());
    Prefs().SetInt("StartResolutionY", Screen::Height());
}

void Common::OnStart() {
    Run(LoadSettingsSoon());
}

Routine Common::LoadSettingsSoon() {
    // Applying the settings reaches through Provider to the level and its player, so both must be
    // there when this wait ends.
    co_await Wait(kSettingsDelay);
    LoadStartingSettings();
}

void Common::LoadStartingSettings() {
    Graphics::Current().targetFrameRate = Settings::FrameRate();
    // With 0 stored, eight processors or more give 8 and fewer give 6. SetRenderScale stores the
    // result, so later starts use it again.
    Settings::SetRenderScale(Settings::RenderScale() != 0 ? Settings::RenderScale() : FirstRenderScale());
    LoadGameSettings();
}

void Common::LoadGameSettings() {
    using enum Setting;
    // Notifications is not in this list, so start-up does not apply it. A new setting has to be
    // added here to take effect at the start.
    for (const Setting setting : {Sounds, Music, Voices, AttackZone, AutoPause, SkillsHelp, Quality}) {
        Settings::Apply(setting);
    }
}

void Common::SetMobileResolution(int value) {
    Graphics::Current().renderScale = static_cast<float>(value) / 10;
}

void Common::ApplyHeroFlag() {
    const Provider& provider = *Provider::Instance();
    const BD& bd = *BD::Instance();
    heroFlagMaterial->SetTexture("_MainTex", bd.flagColors.at(provider.currFlagColorIndex).texture.Name());
    heroFlagMaterial->SetTexture("_EmblemTex", bd.flagEmblems.at(provider.currFlagEmblemIndex).texture.Name());
}

bool Common::IsSuccesfull(float value) {
    // At 25 a draw of 25 or less succeeds; at 100 every draw does.
    return value >= Random::Float(0, 100);
}

void Common::DisableAllChildsInParent(Node& parent) {
    for (Node* child : parent.Children()) child->SetActive(false);
}

Vec3 Common::GetBezierPoint(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
    t = Clamp01(t);
    const float u = 1 - t;
    // The four weights add up to 1: at t = 0.5 they are 0.125, 0.375, 0.375 and 0.125.
    return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

Vec3 Common::GetBezierFirstDerivative(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
    t = Clamp01(t);
    const float u = 1 - t;
    // Not normalised: at t = 0 it is three times p1 - p0.
    return 3 * u * u * (p1 - p0) + 6 * u * t * (p2 - p1) + 3 * t * t * (p3 - p2);
}
