/*
 * Enlists a clearing when it is enabled, and answers which nodes it affects and where its box
 * lies.
 */
#include "platform/render/Clearing.h"

#include "platform/render/Graphics.h"

REGISTER(Clearing)

void Clearing::OnEnable() {
    Graphics::Current().clearings.Add(*this);
}

// Climbs from the node to the ancestor beside this clearing; the clearing's own branch is spared.
bool Clearing::AppliesTo(const Node& other) const {
    for (const Node* above = &other; above; above = above->Parent()) {
        if (above->Parent() == node->Parent()) return above != node;
    }
    return false;
}

Bounds Clearing::WorldBounds() const {
    return {node->Position() + from, node->Position() + to};
}
