/*
 * Turns a flat rectangular floor and its obstacles into a Detour navigation mesh, and answers path
 * queries on it. The constructor runs one chain: LayFloor writes the free cells into a Recast
 * heightfield, BuildPolygons shrinks them by the agent's radius and traces polygons, and ToDetour
 * packs those for searching. A failure at any step leaves the query null, which is what IsEmpty
 * reports and FindPath tests first.
 */
#include "platform/navigation/NavMesh.h"

#include <glm/gtc/type_ptr.hpp>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/Recast.h>

#include <algorithm>

namespace {

// The side of a cell in plan and also its height, in world units. A finer cell follows obstacles
// more closely, but halving it makes four times as many cells to test against every obstacle.
constexpr float kCell = 0.25f;
/// An obstacle blocks the way when it comes this near to the floor.
constexpr float kAgentHeight = 2;
// 2 / 0.25 gives 8. The conversion to int truncates, so a height that is no multiple of the cell
// would be rounded down.
constexpr int kAgentHeightInCells = kAgentHeight / kCell;
constexpr int kClimbInCells = 1;
constexpr int kSmallestRegionInCells = 8;
constexpr int kMergedRegionInCells = 400;
constexpr float kOutlineErrorInCells = 1;
constexpr int kUnlimitedEdgeLength = 0;
constexpr int kMaxSearchNodes = 2048;
constexpr int kMaxPathLength = 256;
constexpr unsigned short kWalkableFlag = 1;
/// How far off the walkable floor the ends of a way may lie.
constexpr float kSnapReach[3] = {5, 5, 5};

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

// Tests the whole column over a cell, one cell wide and reaching from the floor up to the agent's
// height, so an obstacle thinner than a cell is not missed. Touching counts as overlap, so a shape
// whose top is level with the floor blocks as well.
bool IsBlocked(Vec3 ground, std::span<const CollisionShape> obstacles) {
    const CollisionShape column =
        CollisionShape::Box(Mat4(1), ground + Vec3(0, kAgentHeight / 2, 0), Vec3(kCell, kAgentHeight, kCell));
    return std::ranges::any_of(obstacles, [&](const CollisionShape& obstacle) { return obstacle.Overlaps(column); });
}

bool LayFloor(rcContext& context, const NavMesh::Floor& floor, std::span<const CollisionShape> obstacles,
              rcHeightfield& field) {
    const Vec3 low = floor.center - Vec3(floor.size.x / 2, kCell, floor.size.y / 2);
    const Vec3 high = floor.center + Vec3(floor.size.x / 2, kAgentHeight, floor.size.y / 2);
    // Truncates to whole cells: a side of 10.1 gives 40 cells, and the last 0.1 on the high side
    // is not walkable. A side shorter than one cell gives 0 and no mesh.
    const glm::ivec2 cells(floor.size / kCell);
    if (cells.x <= 0 || cells.y <= 0) return false;
    if (!rcCreateHeightfield(&context, field, cells.x, cells.y, &low.x, &high.x, kCell, kCell)) return false;
    for (int z = 0; z < cells.y; ++z) {
        for (int x = 0; x < cells.x; ++x) {
            if (IsBlocked(low + Vec3(x + 0.5f, 1, z + 0.5f) * kCell, obstacles)) continue;
            // The field starts one cell below the floor, so a span from 0 to 1 has its top at
            // floor level. Blocked cells get no span and become holes, which the later erosion
            // treats like the floor's edge.
            if (!rcAddSpan(&context, field, x, z, 0, 1, RC_WALKABLE_AREA, kClimbInCells)) return false;
        }
    }
    return true;
}

bool BuildPolygons(const NavMesh::Floor& floor, std::span<const CollisionShape> obstacles, float agentRadius,
                   rcPolyMesh& polygons) {
    rcContext context(false);
    const Owned<rcHeightfield> field(rcAllocHeightfield(), rcFreeHeightField);
    const Owned<rcCompactHeightfield> open(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    const Owned<rcContourSet> outlines(rcAllocContourSet(), rcFreeContourSet);
    // Each step needs the result of the one before, and the first failure stops the chain. The
    // radius is rounded up to whole cells, so 0.6 clears 3 cells, or 0.75. A floor with no room
    // left yields no outlines and ends here as a failure.
    return LayFloor(context, floor, obstacles, *field) &&
           rcBuildCompactHeightfield(&context, kAgentHeightInCells, kClimbInCells, *field, *open) &&
           rcErodeWalkableArea(&context, static_cast<int>(std::ceil(agentRadius / kCell)), *open) &&
           rcBuildDistanceField(&context, *open) &&
           rcBuildRegions(&context, *open, 0, kSmallestRegionInCells, kMergedRegionInCells) &&
           rcBuildContours(&context, *open, kOutlineErrorInCells, kUnlimitedEdgeLength, *outlines) &&
           outlines->nconts > 0 && rcBuildPolyMesh(&context, *outlines, DT_VERTS_PER_POLYGON, polygons);
}

std::shared_ptr<dtNavMesh> ToDetour(rcPolyMesh& polygons, float agentRadius) {
    // Must come before the data is built: Recast leaves the flags at zero, and the default query
    // filter passes over polygons without a flag.
    std::fill_n(polygons.flags, polygons.npolys, kWalkableFlag);
    dtNavMeshCreateParams params{};
    params.verts = polygons.verts;
    params.vertCount = polygons.nverts;
    params.polys = polygons.polys;
    params.polyFlags = polygons.flags;
    params.polyAreas = polygons.areas;
    params.polyCount = polygons.npolys;
    params.nvp = polygons.nvp;
    rcVcopy(params.bmin, polygons.bmin);
    rcVcopy(params.bmax, polygons.bmax);
    params.walkableHeight = kAgentHeight;
    params.walkableRadius = agentRadius;
    params.walkableClimb = kClimbInCells * kCell;
    params.cs = params.ch = kCell;

    unsigned char* bytes = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &bytes, &size)) return nullptr;
    std::shared_ptr<dtNavMesh> mesh(dtAllocNavMesh(), dtFreeNavMesh);
    // With this flag a successful init hands the bytes to the mesh, which frees them itself. After
    // a failure they still belong to this function.
    if (dtStatusSucceed(mesh->init(bytes, size, DT_TILE_FREE_DATA))) return mesh;
    dtFree(bytes);
    return nullptr;
}

}  // namespace

NavMesh::NavMesh(const Floor& floor, std::span<const CollisionShape> obstacles, float agentRadius)
    : _height(floor.center.y) {
    const Owned<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
    if (BuildPolygons(floor, obstacles, agentRadius, *polygons)) _mesh = ToDetour(*polygons, agentRadius);
    if (!_mesh) return;
    // The query keeps a bare pointer to the mesh, so the mesh must outlive it. Members are
    // destroyed in reverse order of declaration, which puts the query first.
    _query.reset(dtAllocNavMeshQuery(), dtFreeNavMeshQuery);
    if (dtStatusFailed(_query->init(_mesh.get(), kMaxSearchNodes))) _query.reset();
}

std::vector<Vec3> NavMesh::FindPath(Vec3 from, Vec3 to) const {
    if (IsEmpty()) return {};
    const dtQueryFilter filter;
    dtPolyRef first = 0;
    dtPolyRef last = 0;
    Vec3 start;
    Vec3 end;
    _query->findNearestPoly(&from.x, kSnapReach, &filter, &first, &start.x);
    _query->findNearestPoly(&to.x, kSnapReach, &filter, &last, &end.x);
    // A reference stays 0 when no polygon lies within reach, and then the snapped point holds
    // nothing usable.
    if (!first || !last) return {};

    std::array<dtPolyRef, kMaxPathLength> corridor;
    int corridorLength = 0;
    // When the goal cannot be reached, Detour returns the corridor to the polygon nearest to it,
    // and the straight path then ends there.
    _query->findPath(first, last, &start.x, &end.x, &filter, corridor.data(), &corridorLength, kMaxPathLength);
    if (corridorLength == 0) return {};

    std::vector<Vec3> corners(kMaxPathLength);
    int cornerCount = 0;
    // Detour writes three floats per corner straight into the vector, which must therefore have
    // its full length beforehand and is cut to the real count afterwards.
    _query->findStraightPath(&start.x, &end.x, corridor.data(), corridorLength, glm::value_ptr(corners[0]), nullptr,
                             nullptr, &cornerCount, kMaxPathLength);
    corners.resize(cornerCount);
    for (Vec3& corner : corners) corner.y = _height;
    return corners;
}
