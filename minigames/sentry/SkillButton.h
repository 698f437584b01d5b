/*
 * Holds a skill button's settings and running state. `skillIndex` picks the effect and `state`
 * tells which timer is counting; UseSkill and ResetSkill are the ways in from outside, and the
 * private steps do the rest frame by frame.
 */
#pragma once

#include "platform/audio/AudioSource.h"
#include "platform/core/Color.h"
#include "platform/scene/Event.h"

class Image;
class Label;

namespace MiniGames::Sentry {

/// One of the sentry's three skills: it acts, cools down and is ready again.
class SkillButton : public Component {
public:
    enum class State { Ready, Apply, Cooldown };
    // `skillIndex` is read from data as a plain number, 0 to 2 in this order, so reordering these
    // would change what existing buttons do.
    enum : int { kTripleDamage, kAreaDamage, kSlow };

    State state = State::Ready;
    int skillIndex = kTripleDamage;
    // Seconds; area damage does not use it.
    float applyTime = 7;
    // Seconds, counted from the end of the effect: by default a lasting skill is ready again about
    // 32 seconds after use.
    float cooldownTime = 25;
    Handle<Image> cooldownImage;
    Handle<Label> cooldownText;
    Color greenCooldown;
    Color redCooldown;
    Handle<AudioSource> audioSource;
    Asset<AudioClip> useAudioClip;
    Asset<AudioClip> readyAudioClip;
    /// For effects.
    Event onUse;

    void UseSkill();
    void ResetSkill();

    DESCRIBE(SkillButton, FIELDS(skillIndex, applyTime, cooldownTime, cooldownImage, cooldownText),
             FIELDS(greenCooldown, redCooldown, audioSource, useAudioClip, readyAudioClip, onUse),
             STATE(state, _applyTimer, _cooldownTimer), METHODS(UseSkill))

private:
    void OnFrame(const Frame& frame) override;

    void Enter(State next);
    void StepEffect(float seconds);
    void StepCooldown(float seconds);

    float _applyTimer = 0;
    float _cooldownTimer = 0;
};

}  // namespace MiniGames::Sentry
