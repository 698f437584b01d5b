#pragma once

#include <array>

#include "level/guards/Guard.h"
#include "platform/scene/Single.h"
#include "state/database/Indices.h"

class EnemyDetectorForSkillHelper;
class GameLevel;
class Light;
class Rig;

/// The hero: health, energy and skills, and the slots of the escort.
class Player : public Component, public Single<Player> {
public:
    static constexpr const char* kTag = "Player";
    static constexpr int kSlotCount = 8;
    /// The slots from here on are the reserve.
    static constexpr int kFirstReserveSlot = 6;

    std::array<Handle<Node>, kSlotCount> guardsPoint;
    Handle<Node> torchObj;
    Handle<Rig> torchRig;
    Handle<Light> torchLight;
    Handle<AudioSource> audioSource;
    std::vector<Asset<AudioClip>> hitSounds;
    Handle<EnemyDetectorForSkillHelper> detectorForSkillsHelper;
    Handle<GameLevel> gameLevel;
    /// Played at every hit the hero takes.
    Handle<Animation> flinch;
    Template<> blessingFX;

    float hp = 30;
    float energy = 5;
    /// What the equipment and a running Defence skill add.
    float maxHp = 0;
    float maxEnergy = 0;
    float defence = 0;
    float evasion = 0;
    float regenHP = 0;
    /// The seconds left, by SkillIndex.
    std::array<float, SkillIndex::Count> skillsCooldown{};
    /// By slot; an empty slot holds nothing.
    std::array<Handle<Guard>, kSlotCount> guards;
    /// The living enemies that have entered the melee zone.
    std::vector<Handle<Enemy>> targets;

    void Initialize();
    void Hit(float dmg);
    void ResurrectHero(float targetHP);
    bool IsDead() const { return _death; }
    bool IsHealthLow() const;
    void AddHP(float amount);
    void AddENERGY(float amount);
    void RemoveENERGY(int amount);
    float GetMaxHp() const;
    float GetMaxEnergy() const;
    float GetDefence() const;
    void PlayPlayerHitSound();

    /// Learned, off cooldown and affordable.
    bool IsSkillReady(int skillIndex) const;
    /// The skill's cooldown, shortened by equipment and research.
    void StartSkillCooldown(int skillIndex);
    /// Shows the skill's hint if hints are on and the skill is ready.
    void OfferSkillHint(int skillIndex) const;
    /// These two start their own cooldown. Applied while running, they only start their time again.
    void ApplySkillDefence();
    void ApplySkillBlessing();
    void CancelSkillDefence();
    void CancelSkillBlessing();

    void ApplyTorch() { SetTorch(true); }
    void CancelTorch() { SetTorch(false); }
    void UpdateDistanceZone();
    void ShowAttackZone() { SetAttackZoneShown(true); }
    void HideAttackZone() { SetAttackZoneShown(false); }

    /// Makes a guard in a slot, initialised, walking if the hero is, and with the hero's targets as its own.
    Guard& AddGuard(const Template<Guard>& guardTemplate, int slot);
    void SetTargetForGuards(Guard::BattleType battleType, Enemy& enemy);
    int GetGuardsCount(bool withReserv = true) const;
    int GetSpentLeadership() const;
    int GetFreeLeadership() const;

    /// Calls `visit(guard)` for the guard of every occupied slot.
    template <class Visit>
    void ForEachGuard(Visit&& visit) const {
        for (Guard* guard : guards) {
            if (guard) visit(*guard);
        }
    }

    DESCRIBE(Player,
             FIELDS(guardsPoint, torchObj, torchRig, torchLight, audioSource, hitSounds, detectorForSkillsHelper,
                    gameLevel, flinch, blessingFX),
             STATE(hp, energy, maxHp, maxEnergy, defence, evasion, regenHP, skillsCooldown, guards, targets, _death,
                   _defenceSkillActive, _defenceSkillUseTime, _blessingSkillActive, _blessingSkillUseTime),
             METHODS(Hit, AddHP, AddENERGY, GetMaxHp, GetMaxEnergy, GetDefence, ApplyTorch, CancelTorch, AddGuard,
                     GetGuardsCount, GetSpentLeadership, GetFreeLeadership))

private:
    void OnFrame(const Frame& frame) override;

    void Regenerate(float seconds);
    void RunSkills(float seconds);
    void ShowHit(float dmg);
    void Die();
    void WarnOfLowHealth();
    void SetTorch(bool lit);
    void SetAttackZoneShown(bool shown);

    bool _death = false;
    float _regenTime = 1;
    bool _defenceSkillActive = false;
    float _defenceSkillUseTime = 0;
    float _defenceSkillBonus = 0;
    bool _blessingSkillActive = false;
    float _blessingSkillUseTime = 0;
};
