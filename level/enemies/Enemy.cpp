/*
 * Walks a spawned enemy forward, lets it fight the hero and takes it out of play when its health
 * runs out. Initialize has to come first, since it finds the level, the hero and the bar and
 * applies the player's reductions. Hits lower hp and queue numbers that OnFrame shows one at a
 * time. Death, by a hit or by running into the hero, clears the references to the enemy before it
 * reports the kill and pays.
 */
#include "level/enemies/Enemy.h"

#include "level/Damage.h"
#include "level/GameLevel.h"
#include "level/enemies/BezierProjectile.h"
#include "level/hero/EnemyDetectorForSkillHelper.h"
#include "level/hero/Player.h"
#include "level/hero/StopZone.h"
#include "platform/animation/Animation.h"
#include "platform/animation/Animator.h"
#include "platform/navigation/NavAgent.h"
#include "platform/render/Mesh.h"
#include "platform/ui/Label.h"
#include "platform/ui/widgets/Slider.h"
#include "services/widgets/RanOut.h"
#include "state/database/BD.h"
#include "state/items/Bag.h"
#include "state/shared/AudioSounds.h"
#include "state/shared/Common.h"

REGISTER(Enemy)

namespace {

constexpr float kDreadedSlowPercent = 10;
constexpr float kBossScale = 1.7f;
constexpr float kRangedShareOnGround = 0.6f;
constexpr float kTurnRate = 150;
constexpr int kDamageLabelCount = 3;
constexpr float kDamageNumberInterval = 0.1f;

}  // namespace

void Enemy::Initialize(WaveEnemy::Type eType, float eHp, float ePower, int eCoin, int eGold) {
    const BD& bd = *BD::Instance();
    _gameLevel = GameLevel::Instance();
    _player = _gameLevel->player;
    _animator = &node->Child(0).Require<Animator>();
    _ui = &At("MiniUI");
    // The type's number is a factor of the speed in Walk, so a type of 0 stands still.
    movement = static_cast<int>(eType);
    coin = eCoin;
    gold = eGold;
    power = ePower;
    maxHp = hp = ReducedBy(eHp, bd.GetCardEffectValue(Card::EnemyWeaken));
    _runtimeMoveSpeed = ReducedBy(moveSpeed, bd.GetHeroUpgradeValue(HeroUpgrade::EnemySlow));
    // Both reductions are taken from the base speed: from 2, with 20 % and 10 %, comes 2 - 0.4 -
    // 0.2 = 1.4.
    if (bd.PerkIsCompleted(PerkIndex::Dreaded)) _runtimeMoveSpeed -= PercentOf(moveSpeed, kDreadedSlowPercent);

    _hpSlider = &_ui->At<Slider>(IsBoss() ? "Canvas/HpSliderBoss" : "Canvas/HpSlider");
    _hpSlider->node->SetActive(true);
    if (IsBoss()) {
        // Only the body grows; the bar keeps its size and moves up out of its way.
        node->Child(0).SetLocalScale(node->Child(0).LocalScale() * kBossScale);
        _ui->Move(kUp);
    }
    UpdateUI();
}

void Enemy::OnStart() {
    const Mesh* body = node->Child(0).GetInChildren<Mesh>();
    if (body) _hitFxPosition = node->ToLocal(body->WorldBounds().Centre());
}

void Enemy::OnFrame(const Frame& frame) {
    if (!_gameLevel) return;
    Walk(frame.delta);
    if (_gameLevel->isPlaying) Fight(frame.delta);
    if (!_damageNumbers.empty() && RanOut(_showDamageTimer, frame.delta)) {
        ShowDamageInformer();
        _showDamageTimer = kDamageNumberInterval;
    }
}

void Enemy::Walk(float seconds) {
    const float speed = _gameLevel->isPlaying ? _runtimeMoveSpeed * static_cast<float>(movement) : 0;
    _animator->SetFloat("Move", speed);
    if (speed != 0) node->Move(node->Forward() * speed * seconds);
}

void Enemy::Fight(float seconds) {
    // A ranged enemy decides for itself, by distance, and is not asked again once in battle. A
    // melee one waits until battleMode is set from elsewhere.
    if (battleType == BattleType::Ranged && !battleMode) {
        battleMode = glm::distance(node->Position(), _player->node->Position()) <= attackDistance;
    }
    if (!battleMode) return;
    if (_cooldown <= 0) BeginAttack();
    _cooldown -= seconds;
}

// Starts the animation and the cooldown only; the damage falls in AttackHit.
void Enemy::BeginAttack() {
    LookAt(_player->node->Position());
    _animator->SetTrigger("Attack");
    _cooldown = cooldown;
}

void Enemy::AttackHit() {
    if (_death || _gameLevel->endLevelComplete) return;
    const BD& bd = *BD::Instance();
    // The two reductions add up: a power of 20 with 15 % and 10 % deals 15, and from 100 % on
    // nothing.
    const float dmg =
        DamageAfter(power, bd.GetHeroUpgradeValue(HeroUpgrade::EnemyWeaken) + bd.GetCardEffectValue(Card::EnemyWeaken));
    if (battleType == BattleType::Melee) {
        _player->Hit(dmg);
    } else {
        BezierProjectile::Shoot(attackProjectile, *node, *_player->node, dmg, false);
    }
}

void Enemy::LookAt(Vec3 lookPosition) {
    const Vec3 direction = Normalized(lookPosition - node->Position()) * Vec3(1, 0, 1);
    // The bar hangs on this node and would turn with it, so its rotation is kept and put back.
    const Quat facingCamera = _ui->Rotation();
    node->SetRotation(Slerp(node->Rotation(), LookRotation(direction), Time::Delta() * kTurnRate));
    _ui->SetRotation(facingCamera);
}

void Enemy::OnTriggerEnter(Node& other) {
    if (_death || !_gameLevel) return;
    if (other.Get<StopZone>() && !IsBoss()) LookAt(_player->node->Position());
    if (other.Get<Player>()) {
        _player->Hit(DamageAfter(power, BD::Instance()->GetHeroUpgradeValue(HeroUpgrade::EnemyWeaken)));
        // Counts as a kill with its rewards, unless the blow has just ended the level, when Death
        // returns at once.
        Death();
    }
}

void Enemy::Hit(float damage, bool isCrit, Guard::BattleType hitType) {
    if (_death || _gameLevel->endLevelComplete) return;
    // 50 from a ranged guard becomes 30 on the ground, and 24 after a defence of 20 %. hp loses
    // the exact value, while the label shows whole numbers.
    if (hitType == Guard::BattleType::Ranged && enemyType == EnemyType::Ground) damage *= kRangedShareOnGround;
    if (defence > 0) damage = DamageAfter(damage, defence);
    hp -= damage;
    _damageNumbers.push_back({Truncate(damage), isCrit});
    UpdateUI();
    Common::Instance()->enemyHitFX.Make(*node).SetLocalPosition(_hitFxPosition);
    if (flinch) flinch->Play();
    if (hp <= 0) Death();
}

void Enemy::UpdateUI() {
    // maxHp can be 0 after a reduction of 100 %, and must not divide then.
    _hpSlider->SetValue(maxHp > 0 ? hp / maxHp : 0);
}

void Enemy::ShowDamageInformer() {
    const DamageNumber number = _damageNumbers.front();
    _damageNumbers.pop_front();
    const Node& label = _ui->At(fmt::format("Canvas/_dmg{}", _informerNumber));
    // Labels 0, 1 and 2 take turns, so at 0.1 seconds a number each has 0.3 seconds before it is
    // used again.
    _informerNumber = (_informerNumber + 1) % kDamageLabelCount;
    label.Require<Label>().SetText(std::to_string(number.amount));
    label.Require<Animation>().Play(number.isCrit ? "EnemyDmgInformerCRIT" : "EnemyDmgInformer");
}

void Enemy::Death() {
    if (_death || _gameLevel->endLevelComplete) return;
    // Set first so that nothing called below can kill the enemy twice.
    _death = true;
    for (Guard* guard : guards) {
        if (guard) guard->RemoveTarget(*this);
    }
    std::erase(_player->targets, this);
    _player->detectorForSkillsHelper->MinusEnemy();
    MakeLoose(Common::Instance()->enemyDeathFX, node->Position() + kUp);
    if (IsBoss()) _gameLevel->playerStopZone->Release(*this);

    // If this was the wave's last enemy, the next wave begins here, before the rewards below are
    // paid.
    _gameLevel->KillWaveEnemy();
    PayRewards();
    DropCoins();
    AudioSounds::Instance()->PlayEnemyDeathSound();
    node->SetActive(false);
}

void Enemy::PayRewards() const {
    BD& bd = *BD::Instance();
    bd.AddAchievementProgress(AchievementIndex::Kills);
    _gameLevel->AddCoins(coin);
    Bag::Instance()->AddGold(gold, true);
    if (!IsBoss()) return;
    bd.AddAchievementProgress(AchievementIndex::Bosses);
    _gameLevel->AddCoins(Truncate(bd.GetIncomeUpgradeValue(IncomeUpgrade::BossCoins)));
    Bag::Instance()->AddGold(Truncate(bd.GetResearchEffectValue(Research::BossGold)), true);
}

void Enemy::DropCoins() const {
    if (coin > 0) {
        MakeLoose(Common::Instance()->silverCoinDrop, node->Position());
        AudioSounds::Instance()->PlayDropCoinSound();
    }
    if (gold > 0) MakeLoose(Common::Instance()->goldCoinDrop, node->Position());
}

void Enemy::MakeLoose(const Template<>& effect, Vec3 position) const {
    effect.Make(position, node->Rotation(), _gameLevel->effectContainer);
}

void Enemy::Teleport(const Node& targetPoint) {
    NavAgent* agent = node->Get<NavAgent>();
    if (agent) agent->SetEnabled(false);
    node->SetPosition(targetPoint.Position());
    node->SetRotation(targetPoint.Rotation());
    if (agent) agent->SetEnabled(true);
}

void Enemy::OnCheck(Problems& problems) const {
    // Projectiles tell foes by this tag, and would pass through an enemy without it.
    if (node->tag != kTag) problems.push_back(fmt::format("it needs the tag {}", kTag));
    if (battleType == BattleType::Ranged && !attackProjectile) problems.emplace_back("it needs a projectile");
    node->Child(0).Require<Animator>();
}
