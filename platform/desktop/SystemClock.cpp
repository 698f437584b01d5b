/*
 * Reads the system's UTC time and looks up the local zone's offset for a given moment.
 */
#include "platform/desktop/SystemClock.h"

#include <chrono>
#include <ctime>

DateTime SystemClock::UtcNow() const {
    const std::chrono::duration<double> now = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::FromUnixSeconds(now.count());
}

double SystemClock::ZoneOffset(DateTime utc) const {
    const auto seconds = static_cast<std::time_t>(utc.UnixSeconds());
    std::tm local{};
    localtime_r(&seconds, &local);
    // Seconds east of UTC, daylight saving included: UTC+2 gives 7200.
    return static_cast<double>(local.tm_gmtoff);
}
