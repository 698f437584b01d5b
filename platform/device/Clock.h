#pragma once

#include "platform/device/DateTime.h"

/// The device's calendar clock. Frame time is the scene's business, not this one's.
class Clock {
public:
    virtual ~Clock() = default;

    virtual DateTime UtcNow() const = 0;
    /// How many seconds the device's zone is ahead of UTC at that moment.
    virtual double ZoneOffset(DateTime utc) const = 0;

    DateTime LocalNow() const { return ToLocal(UtcNow()); }
    DateTime ToLocal(DateTime utc) const { return utc + ZoneOffset(utc); }
};
