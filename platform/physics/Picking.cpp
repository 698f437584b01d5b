/*
 * Picks pointer targets by casting rays from the main camera at colliders whose node has a willing
 * PointerHandler. Targets estimates each one's area on screen and keeps it only if NodeAt finds
 * the same node at its middle.
 */
#include "platform/physics/Picking.h"

#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/scene/Screen.h"
#include "platform/ui/pointer/PointerHandler.h"

namespace {

bool TakesPointer(const Collider& collider) {
    const auto* handler = collider.node->Get<PointerHandler>();
    return handler && handler->TakesPointer();
}

Box2 AreaOnScreen(const CollisionShape& shape, const Camera& camera) {
    const Vec2 centre = camera.WorldToScreenPoint(shape.Center());
    // A step along the camera's right keeps its depth, so the pixel distance shows the size. A
    // centre at (100, 50) and an edge at (120, 50) give a square from (80, 30) to (120, 70).
    const Vec2 edge = camera.WorldToScreenPoint(shape.Center() + camera.node->Right() * shape.InnerRadius());
    const float radius = glm::distance(centre, edge);
    return {centre - radius, centre + radius};
}

}  // namespace

Node* Picking::NodeAt(Vec2 pixels) {
    const Camera* camera = Camera::Main();
    if (!camera) return nullptr;
    // The ray starts on the near plane, not at the camera, so near is taken off its length.
    const auto hit = Physics::Raycast(camera->ScreenPointToRay(pixels), camera->far - camera->near, TakesPointer);
    return hit ? hit->node : nullptr;
}

std::vector<Picking::Target> Picking::Targets() {
    std::vector<Target> targets;
    const Camera* camera = Camera::Main();
    if (!camera) return targets;
    Physics::Current().ForEachCollider([&](const Collider& collider) {
        if (!TakesPointer(collider)) return;
        const Box2 area = AreaOnScreen(collider.WorldShape(), *camera);
        // Nodes are compared, not colliders, so a node with two colliders can appear twice.
        if (Box2{Vec2(0), Screen::Size()}.Contains(area.Centre()) && NodeAt(area.Centre()) == collider.node) {
            targets.push_back({collider.node, area});
        }
    });
    return targets;
}
