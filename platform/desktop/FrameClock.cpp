#include "platform/desktop/FrameClock.h"

#include <algorithm>
#include <ctime>
#include <thread>
#include <utility>

namespace {

using Seconds = std::chrono::duration<double>;

/// The two clocks are read one after the other, so a smaller gap between them is not sleep.
constexpr double kShortestAbsence = 0.05;

/// Runs on while the computer sleeps, which the steady clock does not.
double Uptime() {
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return Seconds(std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec)).count();
}

}  // namespace

FrameClock::FrameClock() : _lastTick(Steady::now()), _due(_lastTick), _lastUptime(Uptime()) {}

FrameClock::Elapsed FrameClock::Tick() {
    const auto now = Steady::now();
    const double uptime = Uptime();
    const double real = Seconds(now - std::exchange(_lastTick, now)).count();
    const double away = uptime - std::exchange(_lastUptime, uptime) - real;
    return {real, away < kShortestAbsence ? 0 : away};
}

void FrameClock::Resume() {
    _lastTick = Steady::now();
}

void FrameClock::Pace(int framesPerSecond) {
    if (framesPerSecond <= 0) return;
    const auto period = std::chrono::duration_cast<Steady::duration>(Seconds(1.0 / framesPerSecond));
    _due = std::max(_due + period, Steady::now());
    std::this_thread::sleep_until(_due);
}
