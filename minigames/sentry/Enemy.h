/*
 * Declares the sentry game's enemy: its health, its speed and the calls through which it is set
 * going, slowed and hit.
 */
#pragma once

#include "platform/audio/AudioSource.h"
#include "platform/ui/pointer/PointerHandler.h"

class Label;
class Slider;

namespace MiniGames::Sentry {

/// Walks round the obstacles to the hero, unless it is tapped down first.
class Enemy : public Component, public PointerHandler {
public:
    // Must equal hp at the start, as OnCheck demands; only hp changes afterwards.
    int maxHp = 3;
    int hp = 3;
    // The full speed, kept unchanged so that a slowdown can be undone.
    float moveSpeed = 3;
    Handle<Node> target;
    Handle<Slider> hpSlider;
    Handle<Label> hpText;
    Handle<AudioSource> audioSource;
    Asset<AudioClip> hitAudioClip;

    void Initialize(Node& hero);
    void SetSlowed(bool slowed);
    // Lowers hp by dmg whether or not the game is being played; OnPointerDown makes that check for
    // taps.
    void Hit(int dmg);
    void Death();

    void OnPointerDown(const PointerEvent& event) override;
    void OnCheck(Problems& problems) const override;

    DESCRIBE(Enemy, FIELDS(maxHp, hp, moveSpeed, hpSlider, hpText, audioSource, hitAudioClip), STATE(target),
             METHODS(Hit))

private:
    void UpdateMiniUI();
    // One unit above the node's position, where the hit and death effects appear.
    Vec3 Chest() const { return node->Position() + kUp; }
};

}  // namespace MiniGames::Sentry
