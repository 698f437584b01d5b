/*
 * Steps the scene between the device's BeginFrame, which polls HTTP, and EndFrame, which saves
 * changed preferences.
 */
#include "platform/device/GameLoop.h"

#include "platform/device/Device.h"

GameLoop::GameLoop(const Data& source) {
    _scene.Load(source);
}

void GameLoop::RunFrame(double realSeconds, double awaySeconds) {
    Device& device = Device::Current();
    device.BeginFrame();
    _scene.Step(static_cast<float>(realSeconds), awaySeconds);
    device.EndFrame();
}
