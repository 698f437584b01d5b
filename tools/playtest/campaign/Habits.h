#pragma once

/// How the campaign's player differs from a sensible one. Lessons are followed whatever these say.
struct Habits {
    bool hiresGuards = true;
    bool shopsInHub = true;
    bool watchesAds = true;
    /// The tries at one level after which he gives up.
    int patience = 25;
};
