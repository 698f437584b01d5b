#pragma once

#include <string>

#include "platform/device/AdFormat.h"

/// Reports dollars earned to the analytics, as a revenue record and on the player's profile.
void ReportAdEarnings(const std::string& network, double dollars, const std::string& unitId, AdFormat format);
