#pragma once

#include "platform/data/Describe.h"
#include "platform/ui/layout/Anchor.h"

class Node;

/// One of the places that a rectangle of the screen moves between.
struct Dock {
    Anchor anchor;
    Vec2 at{0};
    Vec2 size{0};

    void Put(Node& node) const;

    DESCRIBE(Dock, FIELDS(anchor, at, size))
};
