#pragma once

#include "level/enemies/BezierProjectile.h"
#include "platform/audio/AudioClip.h"
#include "platform/scene/Template.h"
#include "services/localization/TextId.h"
#include "state/database/EscortGuard.h"

class Animation;
class Animator;
class AudioSource;
class Enemy;
class Player;
class Sprite;

/// One level of a guard. The first level's cost is the price of hiring.
struct GuardUpgrade {
    float power = 0;
    int cost = 0;

    DESCRIBE(GuardUpgrade, FIELDS(power, cost))
};

/// One fighter of the escort. It attacks by itself whatever the hero's zones hand to it.
class Guard : public Component {
public:
    enum class BattleType { Melee, Ranged };

    /// The percent that the Recruiter perk takes off hiring and levelling.
    static constexpr int kRecruiterDiscount = 5;

    /// Guards of one ident merge.
    std::string ident;
    /// The position of its kind in the database.
    int escortGuardIndex = 0;
    TextId localizationNameIndex;
    Asset<Sprite> icon;
    int leadership = 1;
    int currVariationIndex = 1;
    BattleType battleType = BattleType::Melee;
    bool instantDamage = false;
    Template<BezierProjectile> attackProjectile;
    /// None for the last of a line.
    Template<Guard> nextMergeVariation;
    std::vector<GuardUpgrade> upgrades;
    Handle<Animation> extraAnimation;
    Handle<AudioSource> attackSound;
    std::vector<Asset<AudioClip>> ruBuyVoices;
    std::vector<Asset<AudioClip>> enBuyVoices;
    /// From 0.
    int currLevel = 0;

    bool initialized = false;
    int formationPosition = 0;
    bool battleMode = false;
    /// An attack is under way.
    bool isBusy = false;
    std::vector<Handle<Enemy>> targets;
    /// From the kind's permanent upgrades and the equipment.
    float staticBonusPower = 0;
    float staticBonusSpeed = 0;
    float staticBonusCritChance = 0;
    float staticBonusCritDamage = 0;
    /// From the blessing and the happy buff.
    float bonusPower = 0;
    float bonusSpeed = 0;
    float bonusCritChance = 0;
    float bonusCritDamage = 0;

    void Initialize(int targetFormationSlot);
    void CalculateStaticBonus();
    void LevelUP() { ++currLevel; }
    bool IsMaxLevel() const { return currLevel >= static_cast<int>(upgrades.size()) - 1; }
    /// "Lv. 3"
    std::string LevelText() const { return "Lv. " + std::to_string(currLevel + 1); }
    void SetNewFormationPosition(int target);
    void RemoveFromEscort();
    void PlayBuyVoice();

    /// The powers can be asked of a template too.
    float GetPower() const;
    float GetUpgradePower() const;
    float GetAttackSpeed() const;
    float GetCritChance() const;
    float GetCritDamage() const;
    int GetUpgradePrice() const;
    int GetSellPrice() const;

    void AddTarget(Enemy& enemy);
    void RemoveTarget(const Enemy& enemy);
    void BeginAttack();
    void AttackHit();
    void StartMove();
    void StopMove();

    /// Applied again while running, these two replace their earlier bonus.
    void ApplySkillBlessing(float modificator);
    void ApplyBuffHappy();
    void CancelSkillBlessing();
    void CancelBuffHappy();

    void OnCheck(Problems& problems) const override;

    DESCRIBE(Guard,
             FIELDS(ident, escortGuardIndex, localizationNameIndex, icon, leadership, currVariationIndex, battleType,
                    instantDamage, attackProjectile, nextMergeVariation, upgrades, extraAnimation, attackSound,
                    ruBuyVoices, enBuyVoices, currLevel),
             STATE(formationPosition, battleMode, isBusy, targets, staticBonusPower, staticBonusSpeed,
                   staticBonusCritChance, staticBonusCritDamage, bonusPower, bonusSpeed, bonusCritChance,
                   bonusCritDamage, _blessingActive, _happyActive, _happyTimer),
             METHODS(LevelUP, IsMaxLevel, GetPower, GetAttackSpeed, GetCritChance, GetCritDamage, GetUpgradePrice,
                     GetSellPrice))

private:
    using Booster = EscortGuard::Booster;

    void OnFrame(const Frame& frame) override;

    /// Before the booster and the temporary bonuses.
    float TrainedPower(int level) const;
    float TrainedSpeed() const;
    float PowerAt(int level) const;
    void UpdateStance();
    void LeaveSlot();

    Handle<Animator> _animator;
    Handle<Player> _player;
    Booster _booster = Booster::None;
    bool _blessingActive = false;
    float _blessingPower = 0;
    float _blessingSpeed = 0;
    bool _happyActive = false;
    float _happyPower = 0;
    float _happyTimer = 0;
};
