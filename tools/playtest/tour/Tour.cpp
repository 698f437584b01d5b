/*
 * Runs the registered walks one by one and gathers their results in a single JSON report. RunTour
 * checks the request and picks the walks, Take runs each on a Tour of its own, and Visit adds the
 * name of every screen reached along with the problems found on it. An exception ends only the
 * walk it came from, after which the next one starts.
 */
#include "tools/playtest/tour/Tour.h"

#include <fmt/format.h>

#include <filesystem>

#include "platform/desktop/CommandLine.h"

Tour::Tour(const std::string& walk, const PlaytestOptions& options, const std::string& folder, Json& report)
    : Playtest(options), _walk(walk), _folder(folder), _report(report) {
    // Needs this->, because the parameter of the same name is const and hides the member.
    this->options.profile.clear();
}

// The map lives inside the function because TOUR_WALK fills it from static initializers in other
// files, whose order isn't fixed; the first call creates it.
std::map<std::string, Tour::Walk>& Tour::Walks() {
    static std::map<std::string, Walk> walks;
    return walks;
}

void Tour::Take(const std::string& walk, const PlaytestOptions& options, const std::string& folder, Json& report) {
    Tour tour(walk, options, folder, report);
    try {
        Walks().at(walk)(tour);
    } catch (const std::exception& error) {
        tour.AddProblem(walk, error.what());
        if (tour.IsRunning()) tour.Visit("stuck", 0);
    }
    // Closing comes before the last TakeErrors, so errors raised on the way out are reported too,
    // under the walk's name rather than a screen's.
    tour.Close();
    for (const std::string& error : tour.TakeErrors()) tour.AddProblem(walk, error);
}

// The wait comes first, so the picture and the audit see the settled screen. Errors logged since
// the previous visit are charged to this screen, which includes those from the presses that led
// here.
void Tour::Visit(const std::string& screen, double settleSeconds) {
    const std::string name = _walk + "-" + screen;
    ShowProgress(name);
    Wait(settleSeconds);
    if (!_folder.empty()) Shot(fmt::format("{}/{}.png", _folder, name));
    for (const Json& fault : Execute("audit")) {
        AddProblem(name, fault.is_string() ? fault.get<std::string>() : ToLine(fault));
    }
    for (const std::string& error : TakeErrors()) AddProblem(name, error);
    _report["screens"].push_back(name);
}

void Tour::AddProblem(const std::string& where, const std::string& problem) {
    _report["problems"].push_back(where + ": " + problem);
}

Json RunTour(const RunRequest& request) {
    if (request.words.empty()) throw CommandLine::Error("the tour needs a folder for its pictures");
    // The first word is the folder and the rest are walk names: "out shop pass" runs two walks.
    // The set drops repeated names.
    const std::set<std::string> chosen(request.words.begin() + 1, request.words.end());
    for (const std::string& name : chosen) {
        if (!Tour::Walks().contains(name)) throw CommandLine::Error("unknown walk " + name);
    }
    // The folder word is required even without pictures, as the names are counted from the second
    // word; an empty folder tells Visit to take none.
    const std::string folder = request.pictures ? request.words.front() : "";
    if (request.pictures) std::filesystem::create_directories(folder);

    Json report = {{"screens", Json::array()}, {"problems", Json::array()}};
    // Walks run in the map's alphabetical order, whatever order was asked for, and all of them run
    // if none was named.
    for (const auto& [name, walk] : Tour::Walks()) {
        if (chosen.empty() || chosen.contains(name)) Tour::Take(name, request.options, folder, report);
    }
    return report;
}
