#pragma once

#include "platform/device/Clock.h"

/// A clock that moves only when it is told to.
class SimulatedClock : public Clock {
public:
    explicit SimulatedClock(DateTime start) : _start(start) {}

    double zoneOffset = 0;

    void Advance(double seconds) { _elapsed += seconds; }
    DateTime UtcNow() const override { return _start + _elapsed; }
    double ZoneOffset(DateTime) const override { return zoneOffset; }

private:
    // Kept apart, because small steps added to a whole date would be rounded.
    DateTime _start;
    double _elapsed = 0;
};
