/*
 * Spreads the start options over the simulated parts and builds the Device on top of them.
 */
#include "tools/playtest/device/SimulatedDevice.h"

SimulatedDevice::SimulatedDevice(const DeviceOptions& options)
    : _profile(options.profile.empty() ? _temporary.emplace().Path() : options.profile),
      _lock(_profile, host),
      clock(options.now),
      files(_profile) {
    host.language = options.systemLanguage;
    host.processors = options.processors;
    http.offline = options.offline;
    for (const std::string& url : {options.timeUrl, options.gameDataUrl}) {
        if (!url.empty()) http.allowedUrls.insert(url);
    }
    // Comes last, so that the Device starts with the language, network and allowed addresses
    // already set.
    _device.emplace(clock, files, http, host, Launch{options.timeUrl, options.gameDataUrl, options.link});
}
