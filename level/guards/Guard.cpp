/*
 * Computes a guard's fighting numbers and runs its attack cycle. AddTarget turns on battleMode,
 * OnFrame then starts a swing, and the animation events passed on by Model land the hit and clear
 * isBusy for the next one. Power and speed are layered: the trained value, then the booster, then
 * temporary bonuses that are added flat and later taken off by the stored amount. Initialize has
 * to run before targets or movement are handled, because it looks up the animator and the hero.
 */
#include "level/guards/Guard.h"

#include "level/GameLevel.h"
#include "level/enemies/BezierProjectile.h"
#include "level/enemies/Enemy.h"
#include "level/hero/Player.h"
#include "level/hero/StopZone.h"
#include "platform/animation/Animation.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Random.h"
#include "platform/ui/Sprite.h"
#include "services/localization/VORNLocalizator.h"
#include "services/widgets/RanOut.h"
#include "state/database/BD.h"
#include "state/items/Equipment.h"
#include "state/items/ItemIdent.h"
#include "state/numbers/Numbers.h"
#include "state/shared/Common.h"

REGISTER(Guard)

namespace {

constexpr float kPowerBoosterPercent = 15;
constexpr float kSpeedBoosterPercent = 8;
constexpr float kCriticalBoosterChance = 3;
constexpr float kPatronCritChance = 4;
constexpr float kBaseCritDamage = 30;
/// What a unit of distance adds to a hit when the distance bonus is 100 %.
constexpr float kDamagePerDistance = 3;

constexpr float kHappyPowerPercent = 10;
constexpr float kHappyCritChance = 4;
constexpr float kHappyCritDamage = 25;
constexpr float kHappySeconds = 60;
constexpr float kGenerousHappySeconds = 120;

constexpr int kAttackLayer = 1;
constexpr float kAttackLayerWeight = 0.7f;

constexpr const char* kAimClip = "ArcherBodyTargetRotation";
constexpr const char* kBlessingEffect = "SkillBlessing";
constexpr const char* kHappyEffect = "Happy";

}  // namespace

void Guard::Initialize(int targetFormationSlot) {
    _player = Player::Instance();
    _animator = &node->Child(0).Require<Animator>();
    formationPosition = targetFormationSlot;
    CalculateStaticBonus();
    // The booster is read once here, so a later change in the database does not reach this guard
    // by itself.
    _booster = BD::Instance()->guards.at(escortGuardIndex).activeBooster;
    initialized = true;
}

// The sums are assigned, not added to, so this can run again after the equipment or the permanent
// upgrades change.
void Guard::CalculateStaticBonus() {
    const EscortGuard& kind = BD::Instance()->guards.at(escortGuardIndex);
    const Equipment& worn = *Equipment::Instance();
    staticBonusPower = kind.GetPowerBonus() + worn.GetEffect(ItemIdent::kVornerkerSword);
    staticBonusSpeed = kind.GetSpeedBonus() + worn.GetEffect(ItemIdent::kWindWand);
    staticBonusCritChance = kind.GetCritChanceBonus() + worn.GetEffect(ItemIdent::kFlamingRing);
    staticBonusCritDamage = kind.GetCritDamageBonus() + worn.GetEffect(ItemIdent::kSniperBow);
}

float Guard::TrainedPower(int level) const {
    return RaisedBy(upgrades.at(level).power,
                    BD::Instance()->GetFormationUpgradeValue(FormationUpgrade::Power) + staticBonusPower);
}

float Guard::TrainedSpeed() const {
    return BD::Instance()->GetFormationUpgradeValue(FormationUpgrade::AttackSpeed) + staticBonusSpeed;
}

// The booster scales only the trained power, and bonusPower comes on top unscaled: a trained 200
// with the power booster gives 230, and a bonus of 10 makes it 240.
float Guard::PowerAt(int level) const {
    return bonusPower + RaisedBy(TrainedPower(level), _booster == Booster::Power ? kPowerBoosterPercent : 0);
}

float Guard::GetPower() const {
    return PowerAt(currLevel);
}

// Needs a next level: at the last one upgrades.at throws, so IsMaxLevel has to be asked first.
float Guard::GetUpgradePower() const {
    return PowerAt(currLevel + 1);
}

float Guard::GetAttackSpeed() const {
    // The card and the booster compound: a trained speed of 1 with a 10 % card and the speed
    // booster gives 1 * 1.1 * 1.08 = 1.188.
    const float speed = RaisedBy(TrainedSpeed(), BD::Instance()->GetCardEffectValue(Card::AttackSpeed));
    return bonusSpeed + RaisedBy(speed, _booster == Booster::Speed ? kSpeedBoosterPercent : 0);
}

float Guard::GetCritChance() const {
    const BD& bd = *BD::Instance();
    float chance = bd.GetFormationUpgradeValue(FormationUpgrade::CritChance) + staticBonusCritChance +
                   bd.GetResearchEffectValue(Research::CritChance) + bd.GetCardEffectValue(Card::CritChance) +
                   bonusCritChance;
    if (_booster == Booster::CriticalChance) chance += kCriticalBoosterChance;
    if (bd.PerkIsCompleted(PerkIndex::Patron)) chance += kPatronCritChance;
    return chance;
}

// The percent by which a critical hit exceeds a normal one: with the base 30 alone, a hit of 100
// becomes 130.
float Guard::GetCritDamage() const {
    const BD& bd = *BD::Instance();
    return bd.GetFormationUpgradeValue(FormationUpgrade::CritDamage) + kBaseCritDamage + staticBonusCritDamage +
           bonusCritDamage + bd.GetResearchEffectValue(Research::CritDamage);
}

// The discounts are summed before they are applied, and the fraction is dropped: 20 % in all takes
// 199 to 159.2, so the price is 159. Valid only below the last level.
int Guard::GetUpgradePrice() const {
    const BD& bd = *BD::Instance();
    float discount = Equipment::Instance()->GetEffect(ItemIdent::kWarlordsRing) + bd.GetUpgradeDiscount();
    if (bd.PerkIsCompleted(PerkIndex::Recruiter)) discount += kRecruiterDiscount;
    return Truncate(ReducedBy(static_cast<float>(upgrades.at(currLevel + 1).cost), discount));
}

// Half the listed costs up to the current level, whatever discounts applied: costs of 100 and 51
// at level 1 give 151 / 2 = 75.
int Guard::GetSellPrice() const {
    int spent = 0;
    for (int level = 0; level <= currLevel; ++level) spent += upgrades.at(level).cost;
    return spent / 2;
}

void Guard::OnFrame(const Frame& frame) {
    if (!initialized || !_player->gameLevel->isPlaying) return;
    if (battleMode && !isBusy) BeginAttack();
    if (_happyActive && RanOut(_happyTimer, frame.delta)) CancelBuffHappy();
}

void Guard::AddTarget(Enemy& enemy) {
    // A melee guard ignores a flying enemy, and then neither side records the other.
    if (battleType == BattleType::Melee && enemy.enemyType == Enemy::EnemyType::Fly) return;
    targets.emplace_back(&enemy);
    enemy.guards.emplace_back(this);
    UpdateStance();
}

// Drops only the guard's side of the link; the enemy's own list of guards is left to the caller.
void Guard::RemoveTarget(const Enemy& enemy) {
    std::erase(targets, &enemy);
    UpdateStance();
}

void Guard::UpdateStance() {
    battleMode = !targets.empty();
    // A swing cut short here may not reach its end event, and a flag left set would keep OnFrame
    // from starting the next attack.
    if (!battleMode) isBusy = false;
    _animator->SetLayerWeight(kAttackLayer, battleMode ? kAttackLayerWeight : 0);
}

void Guard::BeginAttack() {
    const float speed = GetAttackSpeed();
    _animator->SetFloat("_attackSpeed", speed);
    _animator->SetTrigger("Attack");
    if (extraAnimation) {
        extraAnimation->SetSpeed(kAimClip, speed);
        extraAnimation->Play(kAimClip);
    }
    isBusy = true;
}

void Guard::AttackHit() {
    // The targets may have gone between the start of the swing and this event.
    if (targets.empty() || _player->gameLevel->endLevelComplete) return;
    Enemy* target = targets.front();
    if (!target) {
        targets.erase(targets.begin());
        return;
    }
    const BD& bd = *BD::Instance();
    const float distanceBonus =
        bd.GetFormationUpgradeValue(FormationUpgrade::DistanceDamage) + bd.GetCardEffectValue(Card::DistanceDamage);
    const float distance = glm::distance(node->Position(), target->node->Position());
    // A distance of 10 with a 20 % bonus adds 2 * 3 = 6 damage. The critical raise comes
    // afterwards, so it multiplies this part too.
    float damage = GetPower() + PercentOf(distance, distanceBonus) * kDamagePerDistance;
    const bool isCrit = Common::IsSuccesfull(GetCritChance());
    if (isCrit) damage = RaisedBy(damage, GetCritDamage());

    if (attackSound) attackSound->Play();
    if (instantDamage) {
        target->Hit(damage, isCrit, battleType);
    } else {
        BezierProjectile::Shoot(attackProjectile, *node, *target->node, damage, isCrit);
    }
}

void Guard::StartMove() {
    _animator->SetBool("Move", true);
}

void Guard::StopMove() {
    _animator->SetBool("Move", false);
}

void Guard::SetNewFormationPosition(int target) {
    // Has to come before formationPosition changes, as it clears the old slot. When guards swap
    // slots 0 and 1, the first empties 0 and takes 1; the second finds 1 held by the other, leaves
    // it alone and takes 0.
    LeaveSlot();
    _player->guards.at(target) = this;
    formationPosition = target;
    node->SetParent(*_player->guardsPoint[target], Node::Keep::LocalPose);
    if (!node->IsActive()) {
        isBusy = false;
    } else if (_player->gameLevel->isPlaying && !_player->gameLevel->playerStopZone->isStopping) {
        StartMove();
    }
}

void Guard::LeaveSlot() {
    // In a swap the other guard may have moved in already.
    Handle<Guard>& slot = _player->guards[formationPosition];
    if (slot == this) slot = nullptr;
}

void Guard::RemoveFromEscort() {
    // Enemies keep lists of their guards, so each one still there has to forget this guard before
    // its node is destroyed.
    for (Enemy* enemy : std::exchange(targets, {})) {
        if (enemy) std::erase(enemy->guards, this);
    }
    LeaveSlot();
    node->Destroy();
}

void Guard::ApplySkillBlessing(float modificator) {
    // Taking off a running blessing first keeps repeats from stacking. The new amounts come from
    // the trained values, so no temporary bonus feeds into them, and they are stored because the
    // level may rise before they are taken off.
    CancelSkillBlessing();
    _blessingPower = PercentOf(TrainedPower(currLevel), modificator);
    _blessingSpeed = PercentOf(TrainedSpeed(), modificator);
    bonusPower += _blessingPower;
    bonusSpeed += _blessingSpeed;
    At(kBlessingEffect).SetActive(true);
    _blessingActive = true;
}

void Guard::CancelSkillBlessing() {
    if (!std::exchange(_blessingActive, false)) return;
    bonusPower -= _blessingPower;
    bonusSpeed -= _blessingSpeed;
    At(kBlessingEffect).SetActive(false);
}

void Guard::ApplyBuffHappy() {
    if (!node->IsActive()) return;
    CancelBuffHappy();
    _happyPower = PercentOf(TrainedPower(currLevel), kHappyPowerPercent);
    bonusPower += _happyPower;
    bonusCritChance += kHappyCritChance;
    bonusCritDamage += kHappyCritDamage;
    At(kHappyEffect).SetActive(true);
    _happyTimer = BD::Instance()->PerkIsCompleted(PerkIndex::Generous) ? kGenerousHappySeconds : kHappySeconds;
    _happyActive = true;
}

void Guard::CancelBuffHappy() {
    if (!std::exchange(_happyActive, false)) return;
    bonusPower -= _happyPower;
    bonusCritChance -= kHappyCritChance;
    bonusCritDamage -= kHappyCritDamage;
    At(kHappyEffect).SetActive(false);
}

void Guard::PlayBuyVoice() {
    auto& voice = node->Require<AudioSource>();
    voice.clip = Random::Pick(VORNLocalizator::CurrentLanguage() == GameLanguage::Russian ? ruBuyVoices : enBuyVoices);
    voice.pitch = Random::Float(0.97f, 1.04f);
    voice.Play();
}

void Guard::OnCheck(Problems& problems) const {
    if (upgrades.empty()) problems.emplace_back("it needs a level");
    if (ruBuyVoices.empty() || enBuyVoices.empty()) problems.emplace_back("it needs voices");
    if (!instantDamage && !attackProjectile) problems.emplace_back("it needs a projectile");
    node->Require<AudioSource>();
    node->Child(0).Require<Animator>();
    At(kBlessingEffect);
    At(kHappyEffect);
}
