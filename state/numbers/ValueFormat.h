#pragma once

#include <string>

#include "platform/data/Describe.h"

/// How an upgrade, a research or a card writes its values: "+15%", "0.25".
struct ValueFormat {
    bool isPlus = false;
    bool isPercent = false;
    /// 0, 1 or 2.
    int decimalCount = 0;

    std::string ValueText(float value) const;

    DESCRIBE(ValueFormat, FIELDS(isPlus, isPercent, decimalCount))
};
