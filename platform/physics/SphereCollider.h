#pragma once

#include "platform/physics/Collider.h"

/// A ball. Under uneven scale it takes the largest of the three.
class SphereCollider : public Collider {
public:
    float radius = 0.5f;

    DESCRIBE(SphereCollider, BASE(Collider), FIELDS(radius))

private:
    CollisionShape MakeShape() const override;
};
