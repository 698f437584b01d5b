/*
 * Runs the hero's health, energy and skill timers, and fills and queries the escort's slots. The
 * getters add the database's hero values to fields that Initialize sets from the equipment and
 * that the Defence skill raises for a while. While the level is playing, OnFrame regenerates and
 * counts down the skills; damage comes in through Hit, which ends in a low-health warning or in
 * Die. Work on the escort goes through ForEachGuard, so empty slots need no checks of their own.
 */
#include "level/hero/Player.h"

#include "level/Damage.h"
#include "level/GameLevel.h"
#include "level/enemies/Enemy.h"
#include "level/hero/EnemyDetectorForSkillHelper.h"
#include "level/hero/PlayerController.h"
#include "level/screen/ActionPanel.h"
#include "level/screen/GameUI.h"
#include "platform/animation/Animation.h"
#include "platform/animation/Rig.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Random.h"
#include "platform/render/Light.h"
#include "platform/render/Mesh.h"
#include "services/widgets/RanOut.h"
#include "state/database/BD.h"
#include "state/items/Equipment.h"
#include "state/items/ItemIdent.h"
#include "state/player/Provider.h"
#include "state/shared/Common.h"
#include "state/worlds/World.h"

REGISTER(Player)

namespace {

const Vec3 kStartPosition{-2, 4, -4};
const Vec3 kHitEffectPosition{0, 1.5f, 0};
constexpr float kLowHealthShare = 0.2f;
constexpr float kDefenceHintShare = 0.6f;
constexpr float kRegenInterval = 1;
/// The spyglass counts in thousandths of the zones' size.
constexpr float kSpyglassScale = 1000;

constexpr const char* kDetector = "[OTHER]/ENEMY_DETECTOR";
constexpr const char* kShield = "[OTHER]/SkillDefence";

float Worn(const char* ident) {
    return Equipment::Instance()->GetEffect(ident);
}

}  // namespace

void Player::Initialize() {
    _death = false;
    detectorForSkillsHelper->enemiesCount = 0;
    At("[OTHER]/CAMERA_ANCHOR").SetLocalEuler(Vec3(0));
    node->SetLocalPosition(kStartPosition);
    // Running skills have to be cancelled before the fields are set below: a Defence bonus taken
    // off afterwards would be subtracted from a defence that no longer contains it.
    CancelSkillDefence();
    CancelSkillBlessing();

    maxHp = Worn(ItemIdent::kRuggedArmor);
    maxEnergy = 0;
    defence = Worn(ItemIdent::kAmuletProtection);
    evasion = Worn(ItemIdent::kScoutClothes);
    regenHP = Worn(ItemIdent::kHealersRobe);
    // Filled last, because the maximums depend on the equipment values set just above.
    hp = GetMaxHp();
    energy = GetMaxEnergy();
    UpdateDistanceZone();
    skillsCooldown.fill(0);
    gameLevel->ui->UpdateStatus();
}

float Player::GetMaxHp() const {
    return maxHp + BD::Instance()->GetHeroMaxHealth();
}

float Player::GetMaxEnergy() const {
    return maxEnergy + BD::Instance()->GetHeroMaxEnergy();
}

float Player::GetDefence() const {
    return BD::Instance()->GetHeroDefence() + defence;
}

void Player::OnFrame(const Frame& frame) {
    if (!gameLevel->isPlaying) return;
    Regenerate(frame.delta);
    RunSkills(frame.delta);
}

// Gives at most one tick per call, however long the frame was, so the amounts are per interval of
// one second.
void Player::Regenerate(float seconds) {
    if (!RanOut(_regenTime, seconds)) return;
    const BD& bd = *BD::Instance();
    AddHP(bd.GetHeroUpgradeValue(HeroUpgrade::HealthRegen) + regenHP + bd.GetCardEffectValue(Card::HealthRegen));
    AddENERGY(bd.GetHeroUpgradeValue(HeroUpgrade::EnergyRegen) + bd.GetCardEffectValue(Card::EnergyRegen));
    _regenTime = kRegenInterval;
}

void Player::RunSkills(float seconds) {
    for (float& cooldown : skillsCooldown) {
        // A cooldown may end slightly below zero, such as 0.01 - 0.016 = -0.006, which is why
        // IsSkillReady tests for zero or less.
        if (cooldown > 0) cooldown -= seconds;
    }
    if (_defenceSkillActive && RanOut(_defenceSkillUseTime, seconds)) CancelSkillDefence();
    if (_blessingSkillActive && RanOut(_blessingSkillUseTime, seconds)) CancelSkillBlessing();
}

void Player::Hit(float dmg) {
    if (gameLevel->endLevelComplete || Common::IsSuccesfull(BD::Instance()->GetHeroEvasion() + evasion)) return;
    dmg = DamageAfter(dmg, GetDefence());
    hp -= dmg;
    ShowHit(dmg);
    if (hp > 0) {
        // The flag lets only the first fatal blow start the death sequence; ResurrectHero clears
        // it.
        WarnOfLowHealth();
    } else if (!_death) {
        Die();
    }
}

void Player::ShowHit(float dmg) {
    Common::Instance()->playerHitFX.Make(*node).SetLocalPosition(kHitEffectPosition);
    flinch->Play();
    gameLevel->ui->UpdateStatus();
    gameLevel->ui->PlayMinusHpAnimation(Truncate(dmg));
    PlayPlayerHitSound();
}

void Player::PlayPlayerHitSound() {
    audioSource->clip = Random::Pick(hitSounds);
    audioSource->pitch = Random::Float(0.87f, 1.12f);
    audioSource->Play();
}

void Player::Die() {
    _death = true;
    // The blow may have taken health below zero, as 5 - 12 = -7, so it is set to 0 and the status
    // is drawn again.
    hp = 0;
    gameLevel->ui->UpdateStatus();
    if (!gameLevel->alreadyResurrected && Common::IsSuccesfull(gameLevel->currWorld->chanceResurrectForAd)) {
        gameLevel->ui->ShowResurrectPanel();
    } else {
        gameLevel->EndLevel(false, false);
    }
}

bool Player::IsHealthLow() const {
    return hp <= kLowHealthShare * GetMaxHp();
}

// With a maximum of 100, Defence is suggested from 60 down; from 20 down Cure is suggested too,
// and the adventure pauses if that option is on and pausing is not locked.
void Player::WarnOfLowHealth() {
    if (IsHealthLow() && gameLevel->autoPauseWhenHpLow && !gameLevel->IsPauseLocked()) {
        gameLevel->ui->At("Header/AUTO_PAUSE_NOTIFICATION").SetActive(true);
        gameLevel->PauseAdventure();
    }
    if (hp <= kDefenceHintShare * GetMaxHp()) OfferSkillHint(SkillIndex::Defence);
    if (IsHealthLow()) OfferSkillHint(SkillIndex::Cure);
}

// Takes the health as given, without the cap that AddHP applies. Clearing the flag makes the hero
// mortal again.
void Player::ResurrectHero(float targetHP) {
    hp = targetHP;
    _death = false;
    gameLevel->ui->UpdateStatus();
}

void Player::AddHP(float amount) {
    hp = std::min(hp + amount, GetMaxHp());
    gameLevel->ui->UpdateStatus();
}

void Player::AddENERGY(float amount) {
    energy = std::min(energy + amount, GetMaxEnergy());
    gameLevel->ui->UpdateStatus();
    gameLevel->ui->actionPanel->UpdateEnergyPriceColor();
}

void Player::RemoveENERGY(int amount) {
    energy = std::max(0.f, energy - static_cast<float>(amount));
    gameLevel->ui->UpdateStatus();
}

bool Player::IsSkillReady(int skillIndex) const {
    const Skill& skill = BD::Instance()->skills.at(skillIndex);
    return skill.IsLearned() && skillsCooldown.at(skillIndex) <= 0 &&
           energy >= static_cast<float>(skill.GetEnergyRequired());
}

void Player::StartSkillCooldown(int skillIndex) {
    const BD& bd = *BD::Instance();
    // The two reductions follow one another instead of being summed: 20 s with 10 % from each
    // becomes 18 and then 16.2, not 16.
    const float withTome = ReducedBy(bd.skills.at(skillIndex).cooldown, Worn(ItemIdent::kTomeOfTime));
    skillsCooldown.at(skillIndex) = ReducedBy(withTome, bd.GetResearchEffectValue(Research::SkillCooldown));
}

void Player::OfferSkillHint(int skillIndex) const {
    if (!gameLevel->showSkillsHelp || !IsSkillReady(skillIndex)) return;
    gameLevel->ui->ShowSkillHelpButton(BD::Instance()->skills[skillIndex].skillIdent);
}

void Player::ApplySkillDefence() {
    // Removes the bonus of a running shield first, so that defence 10 with a bonus of 25 is 35
    // after a second use as well, not 60. The bonus is stored so that cancelling subtracts what
    // was added.
    CancelSkillDefence();
    StartSkillCooldown(SkillIndex::Defence);
    _defenceSkillBonus = BD::Instance()->GetSkillEffectValue(SkillIndex::Defence);
    defence += _defenceSkillBonus;
    _defenceSkillUseTime = BD::Instance()->GetSkillDurationValue(SkillIndex::Defence);
    _defenceSkillActive = true;
    At(kShield).SetActive(true);
}

void Player::CancelSkillDefence() {
    if (!std::exchange(_defenceSkillActive, false)) return;
    defence -= _defenceSkillBonus;
    At(kShield).SetActive(false);
}

void Player::ApplySkillBlessing() {
    const float effect = BD::Instance()->GetSkillEffectValue(SkillIndex::Blessing);
    // No cancel is needed here, since each guard replaces its own earlier blessing. A guard added
    // while the skill runs gets none, and cancelling later leaves it untouched.
    ForEachGuard([effect](Guard& guard) { guard.ApplySkillBlessing(effect); });
    StartSkillCooldown(SkillIndex::Blessing);
    _blessingSkillUseTime = BD::Instance()->GetSkillDurationValue(SkillIndex::Blessing);
    _blessingSkillActive = true;
    blessingFX.Make(*node);
}

void Player::CancelSkillBlessing() {
    if (!std::exchange(_blessingSkillActive, false)) return;
    ForEachGuard([](Guard& guard) { guard.CancelSkillBlessing(); });
}

void Player::SetTorch(bool lit) {
    torchLight->node->SetActive(lit);
    torchObj->SetActive(lit);
    torchRig->SetWeight(lit ? 1 : 0);
}

void Player::UpdateDistanceZone() {
    // Both zones lie under this node, so one scale sizes them together; a spyglass effect of 150
    // adds 0.15.
    At(kDetector).SetLocalScale(BD::Instance()->GetFormationUpgradeValue(FormationUpgrade::Distance) +
                                Worn(ItemIdent::kSpyglass) / kSpyglassScale);
}

void Player::SetAttackZoneShown(bool shown) {
    for (const char* name : {"MELEE", "RANGED"}) {
        const Node& zone = At(kDetector).At(name);
        // Only the mesh and the icon are switched; the zone's node stays active, so hiding it does
        // not stop it detecting enemies.
        zone.Require<Mesh>().SetEnabled(shown);
        zone.At("Icon").SetActive(shown);
    }
}

// The slot should be empty, because a guard already in it would be overwritten here without being
// removed from the level.
Guard& Player::AddGuard(const Template<Guard>& guardTemplate, int slot) {
    Guard& guard = guardTemplate.Make(*guardsPoint.at(slot));
    guards[slot] = &guard;
    // Has to precede the calls below, as both StartMove and AddTarget use the animator that it
    // finds.
    guard.Initialize(slot);
    if (PlayerController::Instance()->isMove) guard.StartMove();
    for (Enemy* enemy : targets) guard.AddTarget(*enemy);
    return guard;
}

void Player::SetTargetForGuards(Guard::BattleType battleType, Enemy& enemy) {
    ForEachGuard([&](Guard& guard) {
        if (guard.battleType == battleType) guard.AddTarget(enemy);
    });
}

int Player::GetGuardsCount(bool withReserv) const {
    int count = 0;
    // The condition counts as 1 or 0: guards in slots 0, 3 and 6 make 3 with the reserve and 2
    // without.
    ForEachGuard([&](const Guard& guard) { count += withReserv || guard.formationPosition < kFirstReserveSlot; });
    return count;
}

int Player::GetSpentLeadership() const {
    int spent = 0;
    // Guards in reserve take up leadership too.
    ForEachGuard([&](const Guard& guard) { spent += guard.leadership; });
    return spent;
}

int Player::GetFreeLeadership() const {
    return Provider::Instance()->leadership - GetSpentLeadership();
}
