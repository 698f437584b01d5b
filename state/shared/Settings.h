#pragma once

/// The player's on/off settings.
enum class Setting { Sounds, Music, Voices, AttackZone, AutoPause, SkillsHelp, Quality, Notifications };

/// The settings in the preferences. Each setter stores its value and applies it at once.
namespace Settings {

bool IsOn(Setting setting);
void Set(Setting setting, bool on);
/// Applies the stored value to the running game.
void Apply(Setting setting);

/// In tenths; 0 until the first start has chosen one.
int RenderScale();
void SetRenderScale(int tenths);

int FrameRate();
void SetFrameRate(int framesPerSecond);

}  // namespace Settings
