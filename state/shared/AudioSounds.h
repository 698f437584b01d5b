/*
 * Gives each common sound a method without arguments, which hands its clip to PlayTargetSound
 * directly or through Play. That method takes the first source that is not playing, sets clip,
 * volume and pitch on it and starts it. The sources are the only state shared between sounds, so a
 * burst of one sound can leave none for another.
 */
#pragma once

#include "platform/audio/AudioSource.h"
#include "platform/scene/Single.h"

/// Plays the interface's and the combat's common sounds from a pool of sources.
class AudioSounds : public Component, public Single<AudioSounds> {
public:
    // The length of this list is the number of sounds that can play at once; with an empty list
    // nothing is heard. Each entry must point to a source, since the search asks it whether it is
    // playing.
    std::vector<Handle<AudioSource>> sources;
    Asset<AudioClip> click1, click2, click3, click4, clickBack, popUp, buyCoins, buyGuard, guardMerge, guardUpgrade,
        unlock, upgrade, gem, enemyDeath, dropCoin, getCard, startResearch, openChest;

    /// The sound is dropped when every source is busy.
    void PlayTargetSound(const Asset<AudioClip>& clip, float volume, bool randomPitch);
    /// Any clip as it is, for bindings: `AudioSounds.Play(sounds/reward)`.
    void Play(const Asset<AudioClip>& clip) { PlayTargetSound(clip, 1, false); }

    void PlayClick1Sound() { Play(click1); }
    void PlayClick2Sound() { Play(click2); }
    void PlayClick3Sound() { Play(click3); }
    void PlayClick4Sound() { Play(click4); }
    void PlayClickBackSound() { Play(clickBack); }
    void PlayPopUpSound() { PlayTargetSound(popUp, kPopUpVolume, false); }
    void PlayBuyCoinsSound() { Play(buyCoins); }
    void PlayBuyGuardSound() { Play(buyGuard); }
    void PlayGuardMergeSound() { Play(guardMerge); }
    void PlayGuardUpgradeSound() { Play(guardUpgrade); }
    void PlayUnlockSound() { Play(unlock); }
    void PlayUpgradeSound() { Play(upgrade); }
    void PlayGemSound() { Play(gem); }
    void PlayEnemyDeathSound() { PlayTargetSound(enemyDeath, kCombatVolume, false); }
    // The one method here that asks for a random pitch, from 0.87 to 1.12. Each call therefore
    // takes a number from Random, and adding or removing a call shifts the rolls after it.
    void PlayDropCoinSound() { PlayTargetSound(dropCoin, kCombatVolume, true); }
    void PlayGetCardSound() { Play(getCard); }
    void PlayStartResearchSound() { Play(startResearch); }
    void PlayOpenChestSound() { Play(openChest); }

    DESCRIBE(AudioSounds, FIELDS(sources, click1, click2, click3, click4, clickBack, popUp, buyCoins, buyGuard),
             FIELDS(guardMerge, guardUpgrade, unlock, upgrade, gem, enemyDeath, dropCoin, getCard, startResearch),
             FIELDS(openChest), METHODS(PlayTargetSound, Play, PlayClick1Sound, PlayClick2Sound, PlayClick3Sound),
             METHODS(PlayClick4Sound, PlayClickBackSound, PlayPopUpSound, PlayBuyCoinsSound, PlayBuyGuardSound),
             METHODS(PlayGuardMergeSound, PlayGuardUpgradeSound, PlayUnlockSound, PlayUpgradeSound, PlayGemSound),
             METHODS(PlayEnemyDeathSound, PlayDropCoinSound, PlayGetCardSound, PlayStartResearchSound),
             METHODS(PlayOpenChestSound))

private:
    // Fractions of the volume 1 that Play passes.
    static constexpr float kPopUpVolume = 0.85f;
    static constexpr float kCombatVolume = 0.6f;
};
