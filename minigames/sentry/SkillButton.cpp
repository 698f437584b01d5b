/*
 * Takes a skill from Ready through Apply to Cooldown and back. UseSkill asks the engine for the
 * effect, OnFrame counts the timers down, and StepEffect has the engine remove a lasting effect
 * when its time is up. Each change of state goes through Enter, which sets the timers and the
 * looks to match.
 */
#include "minigames/sentry/SkillButton.h"

#include "minigames/sentry/SentryGameEngine.h"
#include "platform/animation/Animation.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "state/numbers/Numbers.h"

namespace MiniGames::Sentry {

REGISTER(SkillButton)

namespace {

constexpr float kCoolingScale = 0.75f;
constexpr float kCoolingAlpha = 0.3f;

}  // namespace

void SkillButton::UseSkill() {
    SentryGameEngine& engine = *SentryGameEngine::Instance();
    if (!engine.isPlayed || state != State::Ready) return;
    audioSource->PlayOneShot(useAudioClip);
    onUse.Invoke();
    switch (skillIndex) {
        case kTripleDamage: engine.ApplyDamage3(); break;
        case kAreaDamage: engine.ApplyAreaDamage(); break;
        case kSlow: engine.ApplySlow(); break;
        default: return;
    }
    // Area damage strikes once and has nothing to keep up, so it skips Apply.
    Enter(skillIndex == kAreaDamage ? State::Cooldown : State::Apply);
}

void SkillButton::ResetSkill() {
    Enter(State::Ready);
    // Has to follow Enter, which stops the animation.
    if (node->IsActive()) node->Require<Animation>().Play("RestoreSkillAnimation");
}

void SkillButton::Enter(State next) {
    state = next;
    const bool acting = state == State::Apply;
    const bool cooling = state == State::Cooldown;
    _applyTimer = acting ? applyTime : 0;
    _cooldownTimer = state == State::Ready ? 0 : cooldownTime;

    // Stopping a running clip shows its first pose, so it comes before the scale and alpha, which
    // that pose could otherwise overwrite.
    node->Require<Animation>().Stop();
    node->SetLocalScale(cooling ? kCoolingScale : 1);
    node->Require<CanvasGroup>().alpha = cooling ? kCoolingAlpha : 1;
    At("IconBack/FX").SetActive(acting);
    cooldownImage->fillAmount = state == State::Ready ? 0 : 1;
    cooldownImage->color = acting ? greenCooldown : redCooldown;
    cooldownText->SetText("");
}

void SkillButton::OnFrame(const Frame& frame) {
    // The second test is not an else: the frame that ends the effect already counts towards the
    // cooldown.
    if (state == State::Apply) StepEffect(frame.delta);
    if (state == State::Cooldown) StepCooldown(frame.delta);
}

void SkillButton::StepEffect(float seconds) {
    if (_applyTimer > 0) {
        _applyTimer -= seconds;
        // Counts in started seconds: 6.4 left shows 7, and 0.3 shows 1.
        cooldownText->SetText(std::to_string(Truncate(_applyTimer) + 1));
        return;
    }
    if (skillIndex == kTripleDamage) SentryGameEngine::Instance()->RemoveDamage3();
    if (skillIndex == kSlow) SentryGameEngine::Instance()->RemoveSlow();
    Enter(State::Cooldown);
}

void SkillButton::StepCooldown(float seconds) {
    if (_cooldownTimer > 0) {
        _cooldownTimer -= seconds;
        cooldownImage->fillAmount = Clamp01(_cooldownTimer / cooldownTime);
        return;
    }
    ResetSkill();
    // Played here and not in ResetSkill, which the screen also calls on every button when it is
    // set up.
    audioSource->PlayOneShot(readyAudioClip);
}

}  // namespace MiniGames::Sentry
