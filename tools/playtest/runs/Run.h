#pragma once

#include <string>
#include <vector>

#include "tools/playtest/Json.h"
#include "tools/playtest/PlaytestOptions.h"
#include "tools/playtest/campaign/Habits.h"

/// What the command line asks of a whole run.
struct RunRequest {
    PlaytestOptions options;
    /// The words after the run's name.
    std::vector<std::string> words;
    int actions = 1000;
    /// The file that the monkey lists its actions in, if any.
    std::string trail;
    bool pictures = true;
    Habits habits;
};

/// Shows how far a run is, when somebody is watching on a terminal. An empty text clears the line.
void ShowProgress(const std::string& text);

// Each run returns its report. It has failed when that holds "problems", or "won" is false.
Json RunCheckData(const RunRequest& request);
Json RunTour(const RunRequest& request);
Json RunCampaign(const RunRequest& request);
Json RunMonkey(const RunRequest& request);
Json RunBench(const RunRequest& request);
