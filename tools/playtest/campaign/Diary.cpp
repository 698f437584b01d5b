/*
 * Keeps a campaign's levels with their runs and turns them into JSON for the report.
 */
#include "tools/playtest/campaign/Diary.h"

void Diary::Add(const Run& run) {
    // A level must have been begun first, since back() needs one.
    _levels.back().runs.push_back(run);
    _levels.back().lastDay = day;
}

Json Diary::Levels() const {
    Json levels = Json::array();
    for (const Level& level : _levels) {
        // The last run alone decides "won"; a level without runs counts as not won.
        Json entry = {{"ident", level.ident},
                      {"tries", level.runs.size()},
                      {"won", !level.runs.empty() && level.runs.back().won},
                      {"day", level.lastDay}};
        for (const Run& run : level.runs) {
            entry["waves"].push_back(run.wave);
            entry["seconds"].push_back(std::lround(run.seconds));
            entry["gold"].push_back(run.gold);
        }
        levels.push_back(entry);
    }
    return levels;
}
