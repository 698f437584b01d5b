#pragma once

#include <optional>
#include <string>

#include "platform/desktop/ProfileLock.h"
#include "platform/device/Device.h"
#include "tools/playtest/device/SimulatedClock.h"
#include "tools/playtest/device/SimulatedFiles.h"
#include "tools/playtest/device/SimulatedHost.h"
#include "tools/playtest/device/SimulatedHttp.h"
#include "tools/playtest/device/TemporaryFolder.h"

/// How a simulated device starts.
struct DeviceOptions {
    /// The player's folder; a temporary one when empty.
    std::string profile;
    DateTime now = *DateTime::ParseIso("2027-03-01T12:00:00Z");
    std::string systemLanguage = "en";
    int processors = 8;
    bool offline = false;
    std::string timeUrl;
    std::string gameDataUrl;
    std::string link;
};

/// The device of play-tests. A test of a small scene can keep one as a member to have a `Device::Current()`.
class SimulatedDevice {
    std::optional<TemporaryFolder> _temporary;
    std::string _profile;

public:
    explicit SimulatedDevice(const DeviceOptions& options = {});

    /// Before the lock, which tells it of another copy that holds the folder.
    SimulatedHost host;

private:
    ProfileLock _lock;

public:
    SimulatedClock clock;
    SimulatedFiles files;
    SimulatedHttp http;

private:
    std::optional<Device> _device;
};
