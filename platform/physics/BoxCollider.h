#pragma once

#include "platform/physics/Collider.h"

/// A box along its node's axes.
class BoxCollider : public Collider {
public:
    Vec3 size{1};

    DESCRIBE(BoxCollider, BASE(Collider), FIELDS(size))

private:
    CollisionShape MakeShape() const override;
};
