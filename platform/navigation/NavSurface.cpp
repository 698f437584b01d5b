/*
 * Ties a walkable mesh to a scene node. Enabled surfaces join a list in the current scene, which
 * Under searches, while WalkableMesh gathers the obstacle shapes and builds the mesh when first
 * asked.
 */
#include "platform/navigation/NavSurface.h"

#include "platform/physics/Collider.h"
#include "platform/scene/Scene.h"

REGISTER(NavSurface)

namespace {

struct RunningSurfaces : SceneSystem, EnabledList<NavSurface> {};

// An inactive node ends the descent, so its whole subtree is left out.
void CollectShapes(const Node& node, std::vector<CollisionShape>& shapes) {
    if (!node.IsActiveSelf()) return;
    for (const auto& component : node.Components()) {
        const auto* collider = dynamic_cast<const Collider*>(component.get());
        if (collider && collider->IsEnabled()) shapes.push_back(collider->WorldShape());
    }
    for (const Node* child : node.Children()) CollectShapes(*child, shapes);
}

}  // namespace

NavSurface* NavSurface::Under(Vec3 point) {
    NavSurface* found = nullptr;
    Scene::Current().System<RunningSurfaces>().ForEach([&](NavSurface& surface) {
        const Vec3 offset = point - surface.node->Position();
        // Height and the node's rotation play no part: a size of 20 reaches 10 either way along
        // world X and Z. Where surfaces overlap, the last one visited wins.
        if (Box2{-surface.size / 2.f, surface.size / 2.f}.Contains({offset.x, offset.z})) found = &surface;
    });
    return found;
}

const NavMesh& NavSurface::WalkableMesh() const {
    // Later changes to the size, the agent's radius or the node's position do not rebuild it
    // either.
    if (!_mesh) {
        std::vector<CollisionShape> shapes;
        if (obstacles) CollectShapes(*obstacles, shapes);
        _mesh.emplace(NavMesh::Floor{node->Position(), size}, shapes, agentRadius);
    }
    return *_mesh;
}

void NavSurface::OnCheck(Problems& problems) const {
    // The check itself builds the mesh and keeps it.
    if (WalkableMesh().IsEmpty()) problems.emplace_back("there is no room to walk");
}

void NavSurface::OnEnable() {
    Scene::Current().System<RunningSurfaces>().Add(*this);
}
