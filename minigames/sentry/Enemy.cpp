/*
 * Runs one enemy from its walk to the hero until its death. Initialize must be called first, to
 * set the destination and the speed; after that a tap during play leads through Hit, which takes
 * the hero's power off hp, and to Death once nothing is left. Death reports the kill to the
 * engine, which also holds the slow state and the hit effect.
 */
#include "minigames/sentry/Enemy.h"

#include "minigames/sentry/Hero.h"
#include "minigames/sentry/SentryGameEngine.h"
#include "platform/animation/Animation.h"
#include "platform/animation/Animator.h"
#include "platform/core/Random.h"
#include "platform/navigation/NavAgent.h"
#include "platform/ui/Label.h"
#include "platform/ui/widgets/Slider.h"
#include "state/shared/AudioSounds.h"
#include "state/shared/Common.h"

namespace MiniGames::Sentry {

REGISTER(Enemy)

namespace {

constexpr float kSlowedShare = 0.5f;
constexpr float kLowestPitch = 0.88f;
constexpr float kHighestPitch = 1.08f;

}  // namespace

void Enemy::Initialize(Node& hero) {
    target = &hero;
    UpdateMiniUI();
    // Takes over the engine's current slow state, so that an enemy arriving during a slowdown is
    // slowed too.
    SetSlowed(SentryGameEngine::Instance()->slow);
    // The destination is the hero's position at this moment; it isn't updated later here.
    node->Require<NavAgent>().SetDestination(hero.Position());
    node->Child(0).Require<Animator>().SetFloat("Move", 1);
}

// Works from moveSpeed and not from the agent's present speed, so repeated calls don't halve it
// again: 3 becomes 1.5 and then 3 once more.
void Enemy::SetSlowed(bool slowed) {
    node->Require<NavAgent>().speed = slowed ? moveSpeed * kSlowedShare : moveSpeed;
    At("SlowFX").SetActive(slowed);
}

void Enemy::OnPointerDown(const PointerEvent&) {
    if (SentryGameEngine::Instance()->isPlayed) Hit(Hero::Instance()->power);
}

void Enemy::Hit(int dmg) {
    hp -= dmg;
    UpdateMiniUI();
    SentryGameEngine::Instance()->regularHitFx.Make(Chest());
    // A slightly different pitch for each hit keeps quick taps from sounding alike.
    audioSource->pitch = Random::Float(kLowestPitch, kHighestPitch);
    audioSource->PlayOneShot(hitAudioClip);
    if (hp <= 0) Death();
    node->Require<Animation>().Play();
}

void Enemy::Death() {
    Common::Instance()->enemyDeathFX.Make(Chest());
    AudioSounds::Instance()->PlayEnemyDeathSound();
    // The node is switched off, not destroyed, before the engine counts the kill.
    node->SetActive(false);
    SentryGameEngine::Instance()->CountKill();
}

void Enemy::UpdateMiniUI() {
    // Both are cast because whole division would show 2 of 3 as 0.
    hpSlider->SetValue(static_cast<float>(hp) / static_cast<float>(maxHp));
    hpText->SetText(std::to_string(hp));
}

// Equal and positive values also keep maxHp from being zero in the slider's division.
void Enemy::OnCheck(Problems& problems) const {
    if (hp <= 0 || hp != maxHp) problems.emplace_back("it must start alive and unhurt");
}

}  // namespace MiniGames::Sentry
