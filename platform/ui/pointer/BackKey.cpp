/*
 * Finds the topmost BackKey and invokes its event. The walk over the nodes on screen keeps the
 * last one found, and forgets it when a later node outside it blocks the whole screen.
 */
#include "platform/ui/pointer/BackKey.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/pointer/PointerRouter.h"

REGISTER(BackKey)

namespace {

bool BlocksScreen(const Node& node, const Placement& placement) {
    constexpr float kRounding = 1;
    const Box2 screen = Canvas::ScreenBox();
    const Box2 bounds = placement.VisibleBounds();
    // Two opposite corners settle it for a box, and one unit of slack allows for rounding.
    return bounds.Contains(screen.min + kRounding) && bounds.Contains(screen.max - kRounding) &&
           PointerRouter::Covers(node, placement);
}

}  // namespace

bool BackKey::PressTopmost() {
    const BackKey* topmost = nullptr;
    Canvas::ForEachNodeOnScreen([&](const Node& node, const Placement& placement) {
        if (const BackKey* found = node.Get<BackKey>(); found && found->IsRunning()) {
            topmost = found;
        } else if (topmost && !node.IsInside(*topmost->node) && BlocksScreen(node, placement)) {
            topmost = nullptr;
        }
    });
    // Bindings run after the walk, so what they change in the tree cannot disturb it.
    if (topmost) topmost->onBack.Invoke();
    return topmost != nullptr;
}
