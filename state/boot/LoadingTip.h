#pragma once

#include <string>

#include "platform/data/Describe.h"

/// A line of advice under the loading bar.
struct LoadingTip {
    std::string ruText;
    std::string enText;
    std::string geText;
    std::string spText;
    std::string koText;

    /// In the player's language, or in English where the tip has no field for it.
    const std::string& GetTip() const;

    DESCRIBE(LoadingTip, FIELDS(ruText, enText, geText, spText, koText))
};
