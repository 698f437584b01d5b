/*
 * Ties each setting to a key in the preferences and to the part of the game it controls. Set
 * writes the value, then Apply reads it back and passes it to the mixer, the level, its player,
 * the graphics or the notifications. Nothing is cached here, so Apply can also run alone at
 * start-up. Render scale and frame rate are plain numbers with keys and setters of their own.
 */
#include "state/shared/Settings.h"

#include "level/GameLevel.h"
#include "level/hero/Player.h"
#include "platform/audio/Mixer.h"
#include "platform/device/Device.h"
#include "platform/render/Graphics.h"
#include "services/notifications/NotificationsEngine.h"
#include "state/player/Provider.h"
#include "state/shared/Common.h"

namespace {

struct Stored {
    // Players' stored choices hang on this text: under a changed key they would no longer be
    // found.
    const char* key;
    int fallback;

    int Read() const { return Prefs().GetInt(key, fallback); }
    void Write(int value) const { Prefs().SetInt(key, value); }
};

constexpr Stored kRenderScale{"MobileResolution", 0};
constexpr Stored kFrameRate{"app_fps", 60};

Stored StoreOf(Setting setting) {
    switch (setting) {
        case Setting::Sounds: return {"SOUNDS", 1};
        case Setting::Music: return {"MUSIC", 1};
        case Setting::Voices: return {"VOICES", 1};
        case Setting::AttackZone: return {"ATTACK_ZONE_VISIBILITY", 1};
        case Setting::AutoPause: return {"AUTO_PAUSE_HP", 0};
        case Setting::SkillsHelp: return {"SHOW_SKILLS_HELP", 1};
        case Setting::Quality: return {"QUALITY", 0};
        case Setting::Notifications: break;
    }
    // Notifications breaks out of the switch to get here. A new setting without a case would end
    // here too and share this key.
    return {"SYSTEM_NOTIFICATIONS", 1};
}

void SwitchChannel(std::string_view channel, bool on) {
    Mixer::Current().SetVolume(channel, on ? Mixer::kFullDecibels : Mixer::kSilentDecibels);
}

/// It may not have woken yet, so it has no instance to ask for.
GameLevel& Level() {
    return *Provider::Instance()->gameLevel;
}

}  // namespace

bool Settings::IsOn(Setting setting) {
    return StoreOf(setting).Read() == 1;
}

void Settings::Set(Setting setting, bool on) {
    // The write comes first because Apply takes the value from the preferences, not from the
    // argument.
    StoreOf(setting).Write(on ? 1 : 0);
    Apply(setting);
}

void Settings::Apply(Setting setting) {
    const bool on = IsOn(setting);
    switch (setting) {
        case Setting::Sounds: SwitchChannel("Sounds_Volume", on); break;
        case Setting::Music: SwitchChannel("Music_Volume", on); break;
        case Setting::Voices: SwitchChannel("Voices_Volume", on); break;
        // Needs the level and its player to exist already.
        case Setting::AttackZone: on ? Level().player->ShowAttackZone() : Level().player->HideAttackZone(); break;
        case Setting::AutoPause: Level().autoPauseWhenHpLow = on; break;
        case Setting::SkillsHelp: Level().showSkillsHelp = on; break;
        // Passes on the stored number itself, 0 or 1 when Set wrote it.
        case Setting::Quality: Graphics::Current().quality = StoreOf(setting).Read(); break;
        case Setting::Notifications:
            // Without an engine only the stored value changes.
            if (auto* engine = VORN::MobileNotifications::NotificationsEngine::InstanceIfAny()) engine->ApplySetting();
            break;
    }
}

int Settings::RenderScale() {
    return kRenderScale.Read();
}

void Settings::SetRenderScale(int tenths) {
    kRenderScale.Write(tenths);
    // SetMobileResolution only applies the scale, 8 becoming 0.8; storing it is done here.
    Common::SetMobileResolution(tenths);
}

int Settings::FrameRate() {
    return kFrameRate.Read();
}

void Settings::SetFrameRate(int framesPerSecond) {
    kFrameRate.Write(framesPerSecond);
    Graphics::Current().targetFrameRate = framesPerSecond;
}
