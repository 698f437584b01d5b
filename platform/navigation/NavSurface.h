#pragma once

#include "platform/navigation/NavMesh.h"
#include "platform/scene/Component.h"

/// The ground that agents walk on: a level floor centred on the node, less the room that obstacles take.
class NavSurface : public Component {
public:
    /// Along the world's X and Z.
    Vec2 size{20, 20};
    /// The colliders on and below this node block the way, unless they are switched off there.
    Handle<Node> obstacles;
    float agentRadius = 0.5f;

    /// The running surface under a point, if there is one.
    static NavSurface* Under(Vec3 point);

    /// Built on first use; obstacles that move later do not change it.
    const NavMesh& WalkableMesh() const;

    void OnCheck(Problems& problems) const override;

    DESCRIBE(NavSurface, FIELDS(size, obstacles, agentRadius))

private:
    void OnEnable() override;

    mutable std::optional<NavMesh> _mesh;
};
