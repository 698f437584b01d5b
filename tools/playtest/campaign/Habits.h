#pragma once

#include <optional>

/// How the campaign's player differs from a sensible one. Lessons are followed whatever these say.
struct Habits {
    bool hiresGuards = true;
    bool shopsInHub = true;
    bool watchesAds = true;
    std::optional<int> patience;

    /// The tries at one level after which he gives up.
    int Patience() const { return patience.value_or(watchesAds ? 12 : 36); }
};
