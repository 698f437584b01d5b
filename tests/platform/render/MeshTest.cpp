/*
 * Builds geometry from shape descriptions written as text and checks its volume, colours,
 * scattering, error messages and bounds. Most tests go through Build, which loads a one-node scene
 * holding a Mesh and hands back the geometry of its shape list. Volume then sums signed pyramids
 * over the faces, so a missing or inward face shows up as a wrong number. Scattered shapes are
 * judged by the centres of the pieces they produce.
 */
#include "platform/render/Mesh.h"
#include "platform/render/model/ShapeList.h"
#include "tests/support/SceneFixture.h"

using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

class MeshTest : public SceneFixture {
protected:
    const Geometry& Build(const std::string& shapes) {
        Load("Mesh: {shapes: [" + shapes + "]}");
        return At<Mesh>(".").shapes->GetGeometry();
    }
};

/// Right only when the faces close the solid, do not overlap and all look outwards.
float Volume(const Geometry& geometry) {
    float volume = 0;
    for (const Geometry::Face& face : geometry.faces) {
        const auto corners = geometry.Corners(face);
        // Cuts the face into triangles that fan out from corner 0. Their areas are unsigned, so
        // the sum is right for a face that can be seen whole from that corner, as a convex one
        // can.
        for (size_t i = 2; i < corners.size(); ++i) {
            const float area = glm::length(glm::cross(corners[i - 1] - corners[0], corners[i] - corners[0])) / 2;
            // A pyramid from the origin to the triangle, a third of base times height. The
            // distance is negative for a face that looks towards the origin, which subtracts what
            // lies outside the solid. A unit cube round the origin gives 6 * 1 * 0.5 / 3 = 1.
            volume += area * face.distance / 3;
        }
    }
    return volume;
}

}  // namespace

TEST_F(MeshTest, SolidsAreClosedAndFaceOutwardsHoweverTheyAreWrittenOrPlaced) {
    // Volumes worked out by hand: the first box is 1 * 2 * 3 times a scale of 2, or 12, the minus
    // sign only mirroring it. With 4 sides a circle of radius r becomes a square of area 2r², so
    // the cone has 2 * 3 / 3 = 2 and the lathe 2 + 8 = 10. The notched prism has an area of 3 and
    // a depth of 2.
    const std::pair<std::string, float> cases[] = {
        {"{box: [1, 2, 3], at: [5, 1, 2], rotate: [20, 30, 40], scale: [2, -1, 1]}", 12},
        {"{box: 1, at: [3, 0, 0], mirror: true, repeat: {count: 3, at: [0, 2, 0]}}", 6},
        {"{cone: [1, 0, 3], sides: 4, at: [1, 1, 1]}", 2},
        {"{lathe: [[1, 2], [1, 1], [2, 1], [2, 0]], sides: 4}", 10},
        {"{prism: [[0, 0], [0, 2], [1, 1], [2, 2], [2, 0]], depth: 2, at: [0, 0, 4]}", 6},
    };
    for (const auto& [shape, volume] : cases) EXPECT_NEAR(Volume(Build(shape)), volume, 1e-3) << shape;
}

TEST_F(MeshTest, TheOutermostPaletteWinsAndAFileGetsOnePickEachTime) {
    Assets::Define("shapes/tree",
                   R"({palette: {leaves: ["#f00", "#00f"]}, color: leaves, group: [{box: 1}, {box: 2}]})");
    const auto& pieces =
        Build(R"({shape: tree, palette: {leaves: "#000"}}, {shape: tree, repeat: {count: 20}})").pieces;

    EXPECT_EQ(pieces[0].color, kBlack);
    std::set<float> reds;
    // A tree makes two pieces, so this starts after the black tree and takes the others pair by
    // pair. Both boxes of a tree must share one pick.
    for (size_t i = 2; i < pieces.size(); i += 2) {
        EXPECT_EQ(pieces[i].color, pieces[i + 1].color);
        reds.insert(pieces[i].color.r);
    }
    // Both colours must turn up among the 20 trees, so the pick is made anew for each repeat.
    EXPECT_EQ(reds.size(), 2);
}

TEST_F(MeshTest, ScatteringKeepsItsDistancesAndIsTheSameEveryTime) {
    const auto spots = [&](int seed) {
        std::vector<Vec3> centres;
        const std::string scatter =
            "scatter: [{box: 1}], count: 40, area: [-10, -10, 10, 10], spacing: 1, "
            "keepOut: [[-2, -10, 2, 10], [6, 0, 3]]";
        for (const auto& piece : Build(fmt::format("{{{}, seed: {}}}", scatter, seed)).pieces) {
            centres.push_back(piece.centre);
        }
        return centres;
    };
    const std::vector<Vec3> first = spots(1);
    ASSERT_EQ(first.size(), 40);
    for (Vec3 spot : first) {
        // The four numbers in keepOut are a rectangle from x = -2 to 2, the three a circle round
        // (6, 0) with radius 3.
        EXPECT_GT(std::abs(spot.x), 2);
        EXPECT_GE(glm::distance(spot, Vec3(6, 0, 0)), 3);
        // The count includes the spot itself, so 1 means that no other lies closer than the
        // spacing.
        EXPECT_EQ(std::ranges::count_if(first, [&](Vec3 other) { return glm::distance(spot, other) < 1; }), 1);
    }
    EXPECT_EQ(spots(1), first);
    EXPECT_NE(spots(2), first);
}

TEST_F(MeshTest, ScatteringKeepsOutOfClearingsWhereverTheyArePut) {
    const Geometry geometry = Build(
        "{at: [100, 0, 0], group: [{group: [], at: [5, 0, 0], clears: 2},"
        " {group: [], at: [-5, 0, 0], rotate: [0, 90, 0], clears: [-20, -1, 20, 1]},"
        " {scatter: [{box: 1}], count: 200, area: [-10, -10, 10, 10], clearance: 1}]}");
    ASSERT_EQ(geometry.pieces.size(), 200);
    for (const auto& piece : geometry.pieces) {
        // The parent moves the circle from 5 to 105, and the clearance of 1 adds to its radius of
        // 2.
        EXPECT_GE(glm::distance(piece.centre, Vec3(105, 0, 0)), 3);
        // The strip is long in x in its own space. Turned by 90 degrees it runs along z at x = 95,
        // with half a width of 1 plus the clearance of 1.
        EXPECT_GE(std::abs(piece.centre.x - 95), 2);
    }
}

TEST_F(MeshTest, BadShapesStopTheLoadWithTheirPlace) {
    Assets::Define("shapes/loop", "group: [{shape: loop}]");
    // With no theme colours defined, the name "unnamed" has nothing to match.
    Assets::Define("theme/colors", "{}");
    const std::pair<std::string, std::string> cases[] = {
        {"{at: 1}", "exactly one of"},          {"{box: 1, ball: 1}", "exactly one of"},
        {"{box: 1, colour: red}", "colour"},    {"{box: 1, color: unnamed}", "unnamed"},
        {"{box: [1, 0, 1]}", "sizes above 0"},  {"{ball: 1, sides: 2}", "from 3 to"},
        {"{lathe: []}", "at least 2 points"},   {"{scatter: [], count: 1, area: [0, 0, 1, 1]}", "shapes to scatter"},
        {"{shape: missing}", "shapes/missing"}, {"{shape: loop}", "contain itself"},
    };
    for (const auto& [shape, message] : cases) {
        // ThrowsMessage calls what it is given, so the build is wrapped up here and runs inside
        // the matcher.
        const auto build = [this, shape = shape] { Build(shape); };
        EXPECT_THAT(build, ThrowsMessage<DataError>(AllOf(HasSubstr(":1"), HasSubstr(message)))) << shape;
    }
}

TEST_F(MeshTest, CopiesShareTheShapesAndHaveTheirOwnBoundsEvenWhenHidden) {
    Load("children: [{name: A, active: false, scale: 2, Mesh: {shapes: [{box: 1, at: [0, 1, 0]}]}}]");
    const Mesh& copy = At("A").Copy({5, 0, 0}, FromEuler({90, 0, 0})).Require<Mesh>();

    EXPECT_EQ(copy.shapes, At<Mesh>("A").shapes);
    // The box centre at height 1 is scaled to 2, turned from +Y to +Z and moved by 5 along X,
    // which gives (5, 0, 2).
    EXPECT_LT(glm::distance(copy.WorldBounds().Centre(), Vec3(5, 0, 2)), 1e-4);
}
