#pragma once

#include <deque>

#include "level/guards/Guard.h"
#include "state/worlds/Wave.h"

class GameLevel;
class Slider;

/// One enemy of a wave. It walks at the hero, or stands in the way if it is a boss, and pays when it dies.
class Enemy : public Component {
public:
    enum class EnemyType { Ground, Fly };
    enum class BattleType { Melee, Ranged };

    static constexpr const char* kTag = "Enemy";

    EnemyType enemyType = EnemyType::Ground;
    BattleType battleType = BattleType::Melee;
    float moveSpeed = 2;
    /// In percent.
    float defence = 0;
    float attackDistance = 2.2f;
    float cooldown = 0.5f;
    Template<BezierProjectile> attackProjectile;
    /// Played at every hit it takes.
    Handle<Animation> flinch;

    /// The value of its WaveEnemy::Type, which is also the factor of its speed.
    int movement = 0;
    float hp = 3;
    float maxHp = 3;
    float power = 2;
    int coin = 0;
    int gold = 0;
    bool battleMode = false;
    /// Those that have it as a target.
    std::vector<Handle<Guard>> guards;

    void Initialize(WaveEnemy::Type eType, float eHp, float ePower, int eCoin, int eGold);
    bool IsBoss() const { return movement == static_cast<int>(WaveEnemy::Type::Boss); }
    bool IsDead() const { return _death; }

    void Hit(float damage, bool isCrit, Guard::BattleType hitType);
    void AttackHit();
    void Death();
    void Teleport(const Node& targetPoint);

    void OnCheck(Problems& problems) const override;

    DESCRIBE(Enemy,
             FIELDS(enemyType, battleType, moveSpeed, defence, attackDistance, cooldown, attackProjectile, flinch),
             STATE(movement, hp, maxHp, power, coin, gold, battleMode, guards, _death, _runtimeMoveSpeed),
             METHODS(Hit, Death))

private:
    struct DamageNumber {
        int amount;
        bool isCrit;
    };

    void OnStart() override;
    void OnFrame(const Frame& frame) override;
    void OnTriggerEnter(Node& other) override;

    void Walk(float seconds);
    void Fight(float seconds);
    void BeginAttack();
    void LookAt(Vec3 lookPosition);
    void UpdateUI();
    void ShowDamageInformer();
    void PayRewards() const;
    void DropCoins() const;
    void MakeLoose(const Template<>& effect, Vec3 position) const;

    Handle<GameLevel> _gameLevel;
    Handle<Player> _player;
    Handle<Animator> _animator;
    Handle<Node> _ui;
    Handle<Slider> _hpSlider;
    bool _death = false;
    float _cooldown = 0;
    float _runtimeMoveSpeed = 0;
    Vec3 _hitFxPosition{0};
    std::deque<DamageNumber> _damageNumbers;
    float _showDamageTimer = 0;
    int _informerNumber = 0;
};
