/*
 * Lets a monkey loose on one or more profiles and joins the results in one report. ProfilesFor
 * settles which ones are played; each then gets a game and a monkey of its own, while the
 * coverage, the trail, the count of actions and the list of problems are shared by them all.
 */
#include <fmt/format.h>

#include <fstream>

#include "platform/desktop/CommandLine.h"
#include "tools/playtest/Playtest.h"
#include "tools/playtest/monkey/Coverage.h"
#include "tools/playtest/monkey/Monkey.h"
#include "tools/playtest/monkey/Profiles.h"
#include "tools/playtest/runs/Run.h"

namespace {

std::vector<MonkeyProfile> ProfilesFor(const RunRequest& request) {
    const std::span<const MonkeyProfile> all = MonkeyProfiles();
    // A folder or a scene that was asked for is played as it is.
    const bool isGiven = !request.options.profile.empty() || !request.options.scene.empty();
    if (isGiven && !request.words.empty()) throw CommandLine::Error("a named profile needs no folder and no scene");
    // The first profile only starts the game, so nothing is laid over the progress or scene that
    // was given.
    if (isGiven) return {{"given", all.front().start}};
    if (request.words.empty()) return {all.begin(), all.end()};

    std::vector<MonkeyProfile> named;
    for (const std::string& name : request.words) {
        const auto found = std::ranges::find(all, name, &MonkeyProfile::name);
        if (found == all.end()) throw CommandLine::Error("unknown profile " + name);
        named.push_back(*found);
    }
    return named;
}

}  // namespace

Json RunMonkey(const RunRequest& request) {
    const std::vector<MonkeyProfile> profiles = ProfilesFor(request);
    // If the file cannot be opened, what is written to the stream is silently dropped, so a run
    // without a trail needs no case of its own.
    std::ofstream trail(request.trail);
    Coverage coverage;
    std::vector<std::string> problems;
    int done = 0;
    int profilesLeft = static_cast<int>(profiles.size());
    for (const MonkeyProfile& profile : profiles) {
        Playtest game(request.options);
        profile.start(game);
        Monkey monkey(game, coverage);
        monkey.beforeAction = [&](const std::string& action) {
            ShowProgress(fmt::format("{}: {} of {}", profile.name, ++done, request.actions));
            // std::endl flushes each line before the action is taken, so the trail still ends with
            // the guilty action if the process crashes.
            trail << action << std::endl;
        };
        // The actions left are shared among the profiles left, so that no remainder is lost: 1000
        // over three gives 333, then 667 / 2 = 333, then 334. This relies on beforeAction raising
        // `done` once for each action.
        for (const std::string& problem : monkey.Play(std::max(0, request.actions - done) / profilesLeft--)) {
            problems.push_back(fmt::format("{}, {}", profile.name, problem));
        }
    }
    return {{"actions", done}, {"problems", problems}, {"coverage", coverage.Report()}};
}
