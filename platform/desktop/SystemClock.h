#pragma once

#include "platform/device/Clock.h"

/// The computer's clock and time zone.
class SystemClock : public Clock {
public:
    DateTime UtcNow() const override;
    double ZoneOffset(DateTime utc) const override;
};
