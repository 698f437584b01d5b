#pragma once

#include <sys/types.h>

/// What a process takes of the machine.
struct Usage {
    double residentMb = 0;
    double peakResidentMb = 0;
    /// Since it began, on all its threads.
    double cpuMs = 0;
};

Usage UsageOf(pid_t process);
