/*
 * Gathers the services around the game and keeps a pointer to the current device. Each device
 * remembers the one it replaced, so devices must be destroyed in the reverse order of their
 * creation.
 */
#include "platform/device/Device.h"

#include <stdexcept>
#include <utility>

#include "platform/standins/AnalyticsStandIn.h"
#include "platform/standins/GameServicesStandIn.h"
#include "platform/standins/NotificationsStandIn.h"

namespace {

Device* current = nullptr;

}  // namespace

// `_previous` is initialised after the preferences and services, so an exception from one of those
// leaves `current` untouched.
Device::Device(Clock& clock, Files& files, Http& http, Host& host, Launch launch)
    : clock(clock),
      files(files),
      http(http),
      host(host),
      launch(std::move(launch)),
      preferences(files),
      analytics(std::make_unique<AnalyticsStandIn>(files)),
      notifications(std::make_unique<NotificationsStandIn>(files)),
      gameServices(std::make_unique<GameServicesStandIn>()),
      _previous(std::exchange(current, this)) {}

Device::~Device() {
    // Saves preferences changed since the last frame ended.
    EndFrame();
    current = _previous;
}

Device& Device::Current() {
    if (!current) throw std::logic_error("there is no device");
    return *current;
}

bool Device::Exists() {
    return current != nullptr;
}

std::string Device::ProductName() {
    return PRODUCT_NAME;
}

std::string Device::Version() {
    return PRODUCT_VERSION;
}

void Device::BeginFrame() {
    http.Poll();
}

void Device::EndFrame() {
    preferences.Flush();
}
