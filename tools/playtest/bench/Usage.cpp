/*
 * Reads a process's memory from /proc and its processor time from its own clock; what cannot be
 * read stays 0.
 */
#include "tools/playtest/bench/Usage.h"

#include <fmt/format.h>

#include <ctime>
#include <fstream>
#include <string>

#include "tools/playtest/bench/Timings.h"

Usage UsageOf(pid_t process) {
    Usage usage;
    std::ifstream status(fmt::format("/proc/{}/status", process));
    // Takes the key, then the rest of its line. The kernel gives kilobytes, so "51200 kB" becomes
    // 50; stod stops at the unit.
    for (std::string key, value; status >> key && std::getline(status, value);) {
        if (key == "VmRSS:") usage.residentMb = Rounded(std::stod(value) / 1024);
        if (key == "VmHWM:") usage.peakResidentMb = Rounded(std::stod(value) / 1024);
    }
    if (clockid_t clock = 0; clock_getcpuclockid(process, &clock) == 0) usage.cpuMs = ReadClock(clock);
    return usage;
}
