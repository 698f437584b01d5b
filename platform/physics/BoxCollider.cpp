/*
 * Makes a world-space box from the node's matrix and the local centre and size.
 */
#include "platform/physics/BoxCollider.h"

REGISTER(BoxCollider)

CollisionShape BoxCollider::MakeShape() const {
    return CollisionShape::Box(node->WorldMatrix(), center, size);
}
