/*
 * Reads the system's clocks in milliseconds, and sums up and rounds the times taken with them.
 */
#include "tools/playtest/bench/Timings.h"

#include <algorithm>
#include <cmath>

double ReadClock(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

double Timings::Median() const {
    if (_times.empty()) return 0;
    std::vector<double> sorted = _times;
    std::ranges::sort(sorted);
    // For an even count this is the upper of the two middle times: 3 for 1, 2, 3 and 4.
    return Rounded(sorted[sorted.size() / 2]);
}

double Rounded(double figure) {
    return std::round(figure * 1000) / 1000;
}
