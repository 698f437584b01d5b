/*
 * Flies a curve whose end follows the target, while its start stays fixed. Shoot makes and starts
 * the copy, OnFrame moves it, and the touch of a collider, not the end of the curve, deals the
 * damage.
 */
#include "level/enemies/BezierProjectile.h"

#include "level/GameLevel.h"
#include "level/enemies/Enemy.h"
#include "level/hero/Player.h"
#include "state/shared/Common.h"

REGISTER(BezierProjectile)

namespace {

const Vec3 kArc{0, 2, 0};

}  // namespace

void BezierProjectile::Shoot(const Template<BezierProjectile>& projectile, const Node& shooter, Node& target, float dmg,
                             bool isCrit) {
    const Vec3 start = shooter.Position() + kUp;
    projectile.Make(start, shooter.Rotation(), GameLevel::Instance()->effectContainer)
        .Initialize(start, target, dmg, isCrit);
}

void BezierProjectile::Initialize(Vec3 startPosition, Node& flyTo, float damage, bool critical) {
    p0 = startPosition;
    p1 = startPosition + kArc;
    target = &flyTo;
    dmg = damage;
    isCrit = critical;
    node->SetActive(true);
    _work = true;
}

void BezierProjectile::OnFrame(const Frame& frame) {
    if (!_work) return;
    if (!target) return Vanish();
    const Vec3 end = target->Position();
    p2 = end + kArc;
    // Runs from 0 at the shooter to 1 at the target, which a flySpeed of 2 reaches in half a
    // second.
    _flyProcess += flySpeed * frame.delta;
    node->SetPosition(Common::GetBezierPoint(p0, p1, p2, end, _flyProcess));
    node->SetRotation(LookRotation(Common::GetBezierFirstDerivative(p0, p1, p2, end, _flyProcess)));
}

void BezierProjectile::OnTriggerEnter(Node& other) {
    if (!_work || other.tag != (playerOwner ? Enemy::kTag : Player::kTag)) return;
    // First, so that a second touch before the node is gone finds _work false and does no harm.
    Vanish();
    if (playerOwner) {
        other.Require<Enemy>().Hit(dmg, isCrit, Guard::BattleType::Ranged);
    } else {
        other.Require<Player>().Hit(dmg);
    }
}

void BezierProjectile::Vanish() {
    _work = false;
    node->Destroy();
}
