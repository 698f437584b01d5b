#pragma once

#include <string>
#include <vector>

#include "tools/playtest/Json.h"

/// What happened in a campaign, for its report.
class Diary {
public:
    struct Run {
        bool won = false;
        int wave = 0;
        double seconds = 0;
        int gold = 0;
    };

    static constexpr const char* kEndGame = "end-game dialogue";

    int day = 1;

    void BeginLevel(const std::string& ident) { _levels.push_back({ident, {}, day}); }
    void Add(const Run& run);
    /// Something has come within reach. Only its first day is kept.
    void Note(const std::string& milestone) { _milestones.emplace(milestone, day); }

    bool Has(const std::string& milestone) const { return _milestones.contains(milestone); }
    /// At the last level begun.
    int Tries() const { return static_cast<int>(_levels.back().runs.size()); }
    Json Levels() const;
    const Json& Milestones() const { return _milestones; }

private:
    struct Level {
        std::string ident;
        std::vector<Run> runs;
        int lastDay;
    };

    std::vector<Level> _levels;
    Json _milestones = Json::object();
};
