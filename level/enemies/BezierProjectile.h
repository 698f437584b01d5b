#pragma once

#include "platform/scene/Template.h"

/// An arrow or a spell. It arcs towards its target and hurts the first foe it touches.
class BezierProjectile : public Component {
public:
    /// A guard's, which hits enemies; otherwise it hits the hero.
    bool playerOwner = true;
    /// The share of the flight covered in a second.
    float flySpeed = 2;

    Handle<Node> target;
    float dmg = 0;
    bool isCrit = false;

    /// Sends a copy of `projectile` from the shooter's chest.
    static void Shoot(const Template<BezierProjectile>& projectile, const Node& shooter, Node& target, float dmg,
                      bool isCrit);
    void Initialize(Vec3 startPosition, Node& flyTo, float damage, bool critical);

    DESCRIBE(BezierProjectile, FIELDS(playerOwner, flySpeed), STATE(target, dmg, isCrit, _work, _flyProcess))

private:
    void OnFrame(const Frame& frame) override;
    void OnTriggerEnter(Node& other) override;
    void Vanish();

    bool _work = false;
    float _flyProcess = 0;
    /// The control points of the curve, which ends at the target.
    Vec3 p0{0}, p1{0}, p2{0};
};
