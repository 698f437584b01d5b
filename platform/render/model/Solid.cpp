/*
 * Builds the flat faces of primitives from outlines and profiles in 2D. Box goes through Prism and
 * Ball through Lathe; Prism and Patch share the corner cutting of ConvexParts, while Lathe and
 * Ring share Cap and AddBand. Outlines are made anticlockwise first, because the corner tests and
 * the outward normals rely on it. The order of a face's corners does not tell which way it looks;
 * only its normal does.
 */
#include "platform/render/model/Solid.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

using Outline = std::vector<Vec2>;

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// Above 0 for a left turn, 0 for straight on and below 0 for a right turn.
float Turn(Vec2 from, Vec2 corner, Vec2 to) {
    return Cross(corner - from, to - corner);
}

// The sum is twice the signed area, negative for a clockwise outline.
void MakeAnticlockwise(Outline& outline) {
    float area = 0;
    for (size_t i = 0; i < outline.size(); ++i) area += Cross(outline[i], outline[(i + 1) % outline.size()]);
    if (area < 0) std::ranges::reverse(outline);
}

Outline CornerAt(const Outline& outline, size_t index) {
    const size_t count = outline.size();
    return {outline[(index + count - 1) % count], outline[index], outline[(index + 1) % count]};
}

bool IsConvex(const Outline& outline) {
    for (size_t i = 0; i < outline.size(); ++i) {
        const Outline corner = CornerAt(outline, i);
        if (Turn(corner[0], corner[1], corner[2]) < 0) return false;
    }
    return true;
}

// An ear turns left and has no other point in or on its triangle. Points equal to one of its
// corners are passed over, or a repeated point would spoil it.
bool IsEar(const Outline& outline, const Outline& ear) {
    if (Turn(ear[0], ear[1], ear[2]) < 0) return false;
    return std::ranges::none_of(outline, [&](Vec2 point) {
        return std::ranges::find(ear, point) == ear.end() && Turn(ear[0], ear[1], point) >= 0 &&
               Turn(ear[1], ear[2], point) >= 0 && Turn(ear[2], ear[0], point) >= 0;
    });
}

/// Cuts corners off an anticlockwise outline until the rest is convex.
std::vector<Outline> ConvexParts(Outline outline) {
    std::vector<Outline> parts;
    while (outline.size() > 3 && !IsConvex(outline)) {
        // If no corner is an ear, the search stops at the last one and cuts that, so each round
        // removes a corner and the loop ends.
        size_t index = 0;
        while (index + 1 < outline.size() && !IsEar(outline, CornerAt(outline, index))) ++index;
        parts.push_back(CornerAt(outline, index));
        outline.erase(outline.begin() + index);
    }
    parts.push_back(std::move(outline));
    return parts;
}

/// A profile point swung round by `step` sides; a flat side, not an edge, faces +X.
Vec3 Swing(Vec2 point, float step, int sides) {
    // With 4 sides the corners come at 45, 135, 225 and 315 degrees, so the side between the last
    // and the first faces 0 degrees.
    const float angle = (step + 0.5f) * 2 * std::numbers::pi_v<float> / sides;
    return {point.x * std::cos(angle), point.y, point.x * std::sin(angle)};
}

Solid::Face Cap(Vec2 rim, int sides, Vec3 normal) {
    Solid::Face face{.normal = normal};
    for (int i = 0; i < sides; ++i) face.corners.push_back(Swing(rim, i, sides));
    return face;
}

void AddBand(Solid& solid, Vec2 low, Vec2 high, int sides) {
    // Such a band has no area, and equal points would leave no direction to normalize.
    if (low == high || (low.x == 0 && high.x == 0)) return;
    // The middle of a flat side is nearer to the axis than its corners, so the side is steeper
    // than the profile. With 4 sides, a cone of radius 1 and height 1 gets the normal (1, 0.71)
    // before scaling.
    const float flatToCorner = std::cos(std::numbers::pi_v<float> / sides);
    const Vec2 outward = glm::normalize(Vec2(high.y - low.y, (low.x - high.x) * flatToCorner));
    for (int i = 0; i < sides; ++i) {
        Solid::Face face{{Swing(low, i, sides), Swing(high, i, sides)}, Swing(outward, i + 0.5f, sides)};
        // An end of radius 0 is a single point, which makes the face a triangle.
        if (high.x > 0) face.corners.push_back(Swing(high, i + 1, sides));
        if (low.x > 0) face.corners.push_back(Swing(low, i + 1, sides));
        solid.faces.push_back(std::move(face));
    }
}

}  // namespace

Solid Solid::Box(Vec3 size) {
    const Vec2 half = Vec2(size) / 2.0f;
    return Prism({-half, {half.x, -half.y}, half, {-half.x, half.y}}, size.z);
}

Solid Solid::Ball(float radius, int sides) {
    static const std::vector<float> kCoarse{0.7f, 1.57f, 2.44f};
    static const std::vector<float> kUsual{0.6f, 1.25f, 1.9f, 2.55f};
    static const std::vector<float> kFine{0.3f, 0.8f, 1.31f, 1.83f, 2.34f, 2.84f};
    Outline profile;
    // Angles run from the bottom pole, and none is at a pole, so Lathe closes the ball with small
    // flat caps.
    for (float latitude : sides <= 6 ? kCoarse : sides < 10 ? kUsual : kFine) {
        profile.push_back(radius * Vec2(std::sin(latitude), -std::cos(latitude)));
    }
    return Lathe(std::move(profile), sides);
}

Solid Solid::Lathe(std::vector<Vec2> profile, int sides) {
    // Points on the axis close the ends: (1, 0), (1, 2) becomes (0, 0), (1, 0), (1, 2), (0, 2),
    // which gives a cap facing down, a wall and a cap facing up. The profile must not be empty.
    profile.insert(profile.begin(), Vec2(0, profile.front().y));
    profile.emplace_back(0, profile.back().y);
    MakeAnticlockwise(profile);

    Solid solid;
    for (size_t i = 0; i + 1 < profile.size(); ++i) {
        const Vec2 low = profile[i];
        const Vec2 high = profile[i + 1];
        if (low.y == high.y && (low.x == 0) != (high.x == 0)) {
            solid.faces.push_back(low.x == 0 ? Cap(high, sides, -kUp) : Cap(low, sides, kUp));
        } else {
            AddBand(solid, low, high, sides);
        }
    }
    return solid;
}

Solid Solid::Prism(std::vector<Vec2> outline, float depth) {
    MakeAnticlockwise(outline);
    const float half = depth / 2;
    Solid solid;
    for (const Outline& part : ConvexParts(outline)) {
        for (float side : {-1.0f, 1.0f}) {
            Face& face = solid.faces.emplace_back(Face{.normal = {0, 0, side}});
            for (Vec2 point : part) face.corners.emplace_back(point, side * half);
        }
    }
    // Walls follow the whole outline, so the cuts between convex parts get none.
    for (size_t i = 0; depth > 0 && i < outline.size(); ++i) {
        const Vec2 from = outline[i];
        const Vec2 to = outline[(i + 1) % outline.size()];
        if (from == to) continue;
        // Outside is to the right of an anticlockwise edge: (0, 0) to (2, 0) faces (0, -1).
        solid.faces.push_back({{Vec3(from, -half), Vec3(to, -half), Vec3(to, half), Vec3(from, half)},
                               glm::normalize(Vec3(to.y - from.y, from.x - to.x, 0))});
    }
    return solid;
}

Solid Solid::Ring(float innerRadius, float outerRadius, int sides) {
    if (innerRadius == 0) return {{Cap({outerRadius, 0}, sides, kUp)}};
    Solid solid;
    // Going from the outer radius to the inner one makes the normal point up.
    AddBand(solid, {outerRadius, 0}, {innerRadius, 0}, sides);
    return solid;
}

Solid Solid::Patch(std::vector<Vec2> outline) {
    MakeAnticlockwise(outline);
    Solid solid;
    for (const Outline& part : ConvexParts(outline)) {
        Face& face = solid.faces.emplace_back(Face{.normal = kUp});
        for (Vec2 point : part) face.corners.emplace_back(point.x, 0, point.y);
    }
    return solid;
}
