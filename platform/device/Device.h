#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/device/Clock.h"
#include "platform/device/Files.h"
#include "platform/device/Host.h"
#include "platform/device/Http.h"
#include "platform/device/Preferences.h"

class AnalyticsService;
class GameServices;
class NotificationService;

/// What the game was started with.
struct Launch {
    /// These stand in for the authored addresses when set: `launch.timeUrl.value_or(authored)`.
    std::optional<std::string> timeUrl;
    std::optional<std::string> gameDataUrl;
    /// The deep link that opened the game, or nothing.
    std::string link;
};

/// Everything outside the scene that the game can reach. The newest device is the current one while it lives.
class Device {
public:
    /// The parts must outlive the device.
    Device(Clock& clock, Files& files, Http& http, Host& host, Launch launch);
    Device(const Device&) = delete;
    ~Device();

    static Device& Current();
    static bool Exists();
    static std::string ProductName();
    static std::string Version();

    Clock& clock;
    Files& files;
    Http& http;
    Host& host;
    const Launch launch;
    Preferences preferences;
    const std::unique_ptr<AnalyticsService> analytics;
    const std::unique_ptr<NotificationService> notifications;
    const std::unique_ptr<GameServices> gameServices;
    /// Hears the deep links that arrive while the game runs.
    std::function<void(const std::string& link)> onDeepLink;

    /// Ends the game after this frame.
    void Quit() { _quitting = true; }
    bool IsQuitting() const { return _quitting; }

    void BeginFrame();
    void EndFrame();

private:
    Device* _previous;
    bool _quitting = false;
};

/// The current device's preferences.
inline Preferences& Prefs() {
    return Device::Current().preferences;
}
