/*
 * Checks the level camera: how it frames a tall screen, how it blends to another framing while
 * time stands still, and how drags and double taps turn the view.
 */
#include "level/camera/GameCamera.h"
#include "platform/render/Camera.h"
#include "tests/level/FieldFixture.h"

class LevelCameraTest : public FieldFixture {
protected:
    // Folds the angle into -180 to 180, so 325 reads as -35.
    static float Turn() { return std::remainder(Hero().At("[OTHER]/CAMERA_ANCHOR").LocalEuler().y, 360.f); }
};

TEST_F(LevelCameraTest, FitsATallScreenAndBlendsBetweenFramingsDuringAPause) {
    // Has to be set before Enter, which starts the game with these options.
    options.size = {1080, 2340};
    Enter();
    GameCamera& rig = *GameCamera::Instance();
    EXPECT_NEAR(rig.mainCamera->size, 12.62, 0.01);
    EXPECT_NEAR(rig.mainCamera->node->LocalPosition().y, -1.01, 0.01);

    // With the scale at zero, the blend can advance only on unscaled time.
    Time::SetScale(0);
    rig.SetCameraWindowedMode(false);
    Step(3);
    EXPECT_NEAR(rig.node->LocalPosition().x, 8.4, 0.01);
    Step(6);
    EXPECT_EQ(rig.node->LocalPosition(), Vec3(12, 6, -7));
    EXPECT_NEAR(rig.mainCamera->size, 14.12, 0.01);
}

TEST_F(LevelCameraTest, DragsTurnTheViewUpToALimitAndADoubleTapStraightensIt) {
    Enter();
    const Node& label = Spawn({.at = {2, 0, 5}}).At("MiniUI");
    for (int i = 0; i < 3; ++i) Drag({600, 800}, {100, 800});
    EXPECT_NEAR(Turn(), -35, 0.01);
    Wait(0.2);
    EXPECT_NEAR(glm::dot(label.Forward(), Camera::Main()->node->Forward()), 1, 0.001) << "bars face the camera";
    for (int i = 0; i < 4; ++i) Drag({100, 800}, {600, 800});
    EXPECT_NEAR(Turn(), 35, 0.01);

    Tap({360, 800});
    // After this pause the next tap counts as a first one, and the tap right after it completes
    // the pair.
    Wait(0.6);
    Tap({360, 800});
    EXPECT_NEAR(Turn(), 35, 0.01);
    Tap({360, 800});
    EXPECT_EQ(Turn(), 0);
}
