#pragma once

#include "platform/scene/Node.h"

/// Finds the objects of the world that take the pointer: nodes with a collider and a PointerHandler, seen through the
/// main camera. Colliders without a handler hide nothing. Pixels count from the bottom left of the screen.
class Picking {
public:
    struct Target {
        Node* node;
        /// A square in pixels around the collider's centre, about as large as the collider looks.
        Box2 area;
    };

    static Node* NodeAt(Vec2 pixels);
    /// Those that a tap in the middle of their area would pick, if no interface were in the way.
    static std::vector<Target> Targets();
};
