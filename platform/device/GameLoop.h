#pragma once

#include "platform/scene/Scene.h"

/// The scene on the current device, a frame at a time. The window and the play-test tool both run the game through it;
/// drawing and sound, which only read the scene, are theirs to add.
class GameLoop {
public:
    static constexpr const char* kRootScene = "scenes/game";

    /// Loads and wakes the scene. Bad data throws.
    explicit GameLoop(const Data& source = kRootScene);

    void RunFrame(double realSeconds, double awaySeconds);
    Scene& GetScene() { return _scene; }

private:
    Scene _scene;
};
