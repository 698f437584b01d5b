#pragma once

#include "platform/physics/CollisionShape.h"
#include "platform/scene/Component.h"

/// A volume that moves, turns and scales with its node. It stops nothing: it reports contacts with the colliders of the
/// layers that its node's layer meets, and rays and overlap tests find it.
class Collider : public Component {
public:
    Vec3 center{0};

    const CollisionShape& WorldShape() const;
    void OnFieldsChanged() override { _shapeVersion.reset(); }

    DESCRIBE(Collider, FIELDS(center))

private:
    friend class Physics;

    virtual CollisionShape MakeShape() const = 0;
    void OnEnable() override;

    /// New at each enabling. It orders the contacts, and makes a collider that comes back a stranger to all.
    uint64_t _serial = 0;
    mutable CollisionShape _shape;
    mutable std::optional<uint32_t> _shapeVersion;
};
