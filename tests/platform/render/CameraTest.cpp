/*
 * Checks that projecting a point to the screen and casting a ray back agree for both kinds of
 * lens, and which camera counts as the main one.
 */
#include "platform/render/Camera.h"
#include "tests/support/SceneFixture.h"

using CameraTest = SceneFixture;

TEST_F(CameraTest, PointsAndRaysAgreeAndRightIsPositiveX) {
    for (const char* lens : {"near: -10", "orthographic: false"}) {
        Load(fmt::format("{{at: [0, 8, -8], rotate: [45, 0, 0], Camera: {{{}}}}}", lens));
        const Camera& camera = At<Camera>(".");
        // From 8 up and 8 back, a tilt of 45 degrees aims straight at the origin, which lands
        // mid-screen.
        EXPECT_LT(glm::distance(Vec2(camera.WorldToScreenPoint({0, 0, 0})), Vec2(360, 640)), 0.01) << lens;

        const Vec3 point(1, 0, 2);
        const Vec3 onScreen = camera.WorldToScreenPoint(point);
        EXPECT_GT(onScreen.x, 360) << lens;
        EXPECT_GT(onScreen.y, 640) << lens;
        const Ray ray = camera.ScreenPointToRay(onScreen);
        EXPECT_LT(glm::distance(ray.At(glm::distance(ray.origin, point)), point), 0.01) << lens;
    }
}

TEST_F(CameraTest, TheMainOneIsTheHighestThatIsOnAndDrawsTheScreen) {
    Load(R"(
children:
  - {name: High, Camera: {order: 1}}
  - {name: Low, Camera: {}}
  - {name: Portrait, Camera: {order: 5, target: {size: 64}}})");
    // Portrait has the highest order, 5, but draws into a target of its own and so does not
    // qualify.
    EXPECT_EQ(Camera::Main(), &At<Camera>("High"));
    At("High").SetActive(false);
    EXPECT_EQ(Camera::Main(), &At<Camera>("Low"));
}
