/*
 * Makes a world-space sphere from the node's matrix and the local centre and radius.
 */
#include "platform/physics/SphereCollider.h"

REGISTER(SphereCollider)

CollisionShape SphereCollider::MakeShape() const {
    return CollisionShape::Sphere(node->WorldMatrix(), center, radius);
}
