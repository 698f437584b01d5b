#pragma once

#include <memory>
#include <span>
#include <vector>

#include "platform/physics/CollisionShape.h"

class dtNavMesh;
class dtNavMeshQuery;

/// The walkable part of a level, rectangular floor, and the shortest ways across it.
class NavMesh {
public:
    struct Floor {
        Vec3 center{0};
        /// Along the world's X and Z.
        Vec2 size{0};
    };

    /// Ways keep `agentRadius` clear of the obstacles and of the floor's edge.
    NavMesh(const Floor& floor, std::span<const CollisionShape> obstacles, float agentRadius);

    bool IsEmpty() const { return !_query; }

    /// The corners of the way, ending as near to `to` as one can get; empty when either end is far off the floor.
    std::vector<Vec3> FindPath(Vec3 from, Vec3 to) const;

private:
    float _height;
    std::shared_ptr<dtNavMesh> _mesh;
    std::shared_ptr<dtNavMeshQuery> _query;
};
