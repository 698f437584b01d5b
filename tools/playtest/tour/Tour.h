#pragma once

#include <map>
#include <string>
#include <vector>

#include "state/database/Indices.h"
#include "tools/playtest/Playtest.h"
#include "tools/playtest/runs/Run.h"

/// With this world completed the advertisement banner is up, which leaves a screen the least room.
inline constexpr int kWorldWithBanner = WorldIndex::SecondCampaign;

/// One walk through an area of the game by taps, on a profile of its own. Each file of this folder has one:
///
///     TOUR_WALK(shop) {
///         tour.Start();
///         tour.WaitAndPress("HubShopPanel.ShowPanel");
///         tour.Visit("offers");
///     }
class Tour : public Playtest {
public:
    using Walk = void (*)(Tour& tour);

    /// Every walk by name.
    static std::map<std::string, Walk>& Walks();
    /// Takes one walk and adds its "screens" and "problems" to the report. Pictures go into `folder` unless empty.
    static void Take(const std::string& walk, const PlaytestOptions& options, const std::string& folder, Json& report);

    /// Lets what is opening settle, audits the screen and writes its picture as WALK-SCREEN.png.
    void Visit(const std::string& screen, double settleSeconds = 0.6);

private:
    Tour(const std::string& walk, const PlaytestOptions& options, const std::string& folder, Json& report);

    void AddProblem(const std::string& where, const std::string& problem);

    std::string _walk;
    std::string _folder;
    Json& _report;
};

#define TOUR_WALK(name)                                                                      \
    static void Walk_##name(Tour& tour);                                                     \
    static const bool kRegistered_##name = Tour::Walks().emplace(#name, Walk_##name).second; \
    static void Walk_##name(Tour& tour)
