/*
 * Feeds rectangles to a UI mesh and checks which parts are left to draw, by adding up the
 * triangles of its batches. Rectangles go in from back to front, and Finish has to run before the
 * results are read.
 */
#include <gtest/gtest.h>

#include "platform/render/ui/UiMesh.h"

class UiMeshTest : public testing::Test {
protected:
    UiMeshTest() { mesh.Clear({200, 200}); }

    void Add(const Box2& box, float alpha, const std::optional<Box2>& clip = {}) {
        mesh.Add({box, {}}, {kWhite.WithAlpha(alpha)}, clip);
    }

    float PixelsFilled(bool blended) const {
        float area = 0;
        for (const UiMesh::Batch& batch : mesh.Batches()) {
            for (std::size_t i = 0; batch.blended == blended && i < batch.indexCount; i += 3) {
                const auto corner = [&](int n) {
                    return mesh.Vertices()[mesh.Indices()[batch.firstIndex + i + n]].position;
                };
                // Half the absolute determinant of two edges is the triangle's area, whichever way
                // it winds.
                area += std::abs(glm::determinant(glm::mat2(corner(1) - corner(0), corner(2) - corner(0)))) / 2;
            }
        }
        return area;
    }

    UiMesh mesh;
};

TEST_F(UiMeshTest, NothingIsDrawnUnderAnOpaqueRectangleOrOutsideAClip) {
    Add({{-50, -50}, {250, 250}}, 0.5f);
    Add({{50, 50}, {150, 150}}, 1);
    Add({{100, 100}, {200, 200}}, 1);
    Add({{60, 60}, {90, 90}}, 0.5f, Box2{{0, 0}, {70, 70}});
    mesh.Finish();
    EXPECT_EQ(mesh.Batches().size(), 2u);
    // Two squares of 10000 overlap in 50 by 50, so 20000 - 2500 are filled once.
    EXPECT_FLOAT_EQ(PixelsFilled(false), 17500);
    // The backdrop is cut to the 200 by 200 screen and loses what the opaque squares cover. The
    // last box lies on top, and its clip leaves 10 by 10.
    EXPECT_FLOAT_EQ(PixelsFilled(true), 40000 - 17500 + 100);
}

TEST_F(UiMeshTest, TellsWhatIsLeftInSight) {
    Add({{0, 0}, {200, 80}}, 1);
    Add({{0, 0}, {200, 200}}, 0.9f);
    mesh.Finish();
    // The box with alpha 0.9 hides nothing, so just the opaque strip up to 80 is taken away.
    EXPECT_EQ(mesh.Uncovered(), (Box2{{0, 80}, {200, 200}}));

    // Added without a Clear, this joins the earlier strip and covers the rest.
    Add({{0, 80}, {200, 200}}, 1);
    mesh.Finish();
    EXPECT_FALSE(mesh.Uncovered());
}
