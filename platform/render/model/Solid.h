#pragma once

#include <vector>

#include "platform/core/Math.h"

/// The flat, convex faces of one primitive, before it is placed and coloured.
struct Solid {
    struct Face {
        std::vector<Vec3> corners;
        Vec3 normal;
    };

    /// Around the origin.
    static Solid Box(Vec3 size);
    static Solid Ball(float radius, int sides);
    /// Turns a profile of (radius, height) points about the Y axis and closes both ends.
    static Solid Lathe(std::vector<Vec2> profile, int sides);
    /// An outline in the XY plane, convex or not, given thickness along Z.
    static Solid Prism(std::vector<Vec2> outline, float depth);

    /// These lie in the XZ plane and are seen from above only.
    static Solid Ring(float innerRadius, float outerRadius, int sides);
    static Solid Patch(std::vector<Vec2> outline);

    std::vector<Face> faces;
};
