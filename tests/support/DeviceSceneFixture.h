#pragma once

#include "tests/support/SceneFixture.h"
#include "tools/playtest/device/SimulatedDevice.h"

/// A SceneFixture with a device. Loading another scene keeps the device, and so stands for a restart.
class DeviceSceneFixture : public SceneFixture {
protected:
    ~DeviceSceneFixture() override { scene.reset(); }

    SimulatedDevice device;
};
