/*
 * Caches the world shape by the node's pose version, and joins Physics when enabled.
 */
#include "platform/physics/Collider.h"

#include "platform/physics/Physics.h"

REGISTER(Collider)

const CollisionShape& Collider::WorldShape() const {
    // An empty version differs from any number, so clearing it forces a rebuild.
    if (const uint32_t version = node->PoseVersion(); _shapeVersion != version) {
        _shape = MakeShape();
        _shapeVersion = version;
    }
    return _shape;
}

void Collider::OnEnable() {
    Physics::Current().Add(*this);
}
