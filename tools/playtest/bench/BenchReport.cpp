/*
 * Holds benchmark figures against fixed limits, prints them to stderr as they come in and gathers
 * them in one JSON report. Figures become text in Checked, which also lists those over their limit
 * under "over", while the report keeps them unformatted. Finish works from what has been stored by
 * then, so it belongs after the last scene.
 */
#include "tools/playtest/bench/BenchReport.h"

#include <fmt/format.h>

#include "tools/playtest/bench/BenchScenes.h"
#include "tools/playtest/bench/Timings.h"
#include "tools/playtest/runs/Run.h"

namespace {

// A figure may equal its limit; only one above it is marked.
constexpr double kMostTimesFloor = 2;
constexpr double kMostStepMs = 0.5;
constexpr double kMostDraws = 150;
constexpr double kMostTriangles = 60000;
constexpr double kMostFirstFrameMs = 1000;
constexpr double kMostResidentMb = 250;
/// What a thread that only waits is charged, and what caches that empty themselves swing by.
constexpr double kIdleCpuPercent = 0.5;
constexpr double kHeapSwingMb = 2;
/// The road of the last level is kept, and its tiles are drawn by chance.
constexpr double kObjectSwing = 100;

// The header and the scenes share this layout of ten cells, so a new column needs a change here
// and in both calls.
template <class... Cells>
void PrintRow(const Cells&... cells) {
    ShowProgress("");
    fmt::print(stderr, "{:<24}{:>9}{:>9}{:>9}{:>9}{:>9}{:>10}{:>11}{:>7}{:>11}\n", cells...);
}

void PrintLine(const std::string& what, const std::string& figure) {
    ShowProgress("");
    // The widths add up to 60, as do those of the first five cells in a scene's row, so these
    // figures end in the column of "work".
    fmt::print(stderr, "{:<51}{:>9}\n", what, figure);
}

}  // namespace

void BenchReport::AddScene(const BenchScene& scene, Json figures) {
    if (_report["scenes"].empty()) {
        // Each heading ends in a blank because Checked ends each figure in a blank or '!', which
        // keeps the digits under the words.
        PrintRow("times in ms", "floor ", "frame ", "x floor ", "work ", "step ", "hitch ", "its work ", "draws ",
                 "triangles ");
    }
    // A figure that the scene lacks leaves its cell empty and is not checked. Without a limit, or
    // for a scene on request, the limit is infinite and nothing can exceed it.
    const auto cell = [&](const char* key, int decimals, double limit = INFINITY) {
        if (!figures.contains(key)) return std::string();
        return Checked(scene.name + ": " + key, figures[key], scene.onRequest ? INFINITY : limit, decimals);
    };
    PrintRow(scene.name, cell("floor_ms", 1), cell("frame_ms", 1), cell("times_floor", 2, kMostTimesFloor),
             cell("work_ms", 1), cell("step_ms", 2, kMostStepMs), cell("hitch_ms", 0),
             cell("hitch_work_ms", 0, scene.mostHitchWorkMs), cell("draws", 0, kMostDraws),
             cell("triangles", 0, kMostTriangles));
    // The figures came by value, so the name is added to this copy and not to the caller's.
    figures["name"] = scene.name;
    _report["scenes"].push_back(figures);
}

void BenchReport::AddEndurance(const Json& figures) {
    const auto show = [&](const std::string& what, double figure, double limit, int decimals) {
        PrintLine(what, Checked(what, figure, limit, decimals));
    };
    // Negative if the later cycle held less, which passes any of the limits below.
    const auto growth = [&](const char* key) {
        return figures["later"][key].get<double>() - figures["earlier"][key].get<double>();
    };
    show("objects gained late in 50 levels", growth("objects"), kObjectSwing, 0);
    show("heap gained late in 50 levels, MB", growth("heap_mb"), kHeapSwingMb, 1);
    show("most resident in 50 levels, MB", figures["peak_resident_mb"], kMostResidentMb, 0);
    _report["endurance"] = figures;
}

void BenchReport::AddProgram(const Json& figures) {
    const auto show = [&](const std::string& what, const char* key, double limit, int decimals) {
        PrintLine(what, Checked(what, figures[key], limit, decimals));
    };
    show("launch to first frame, ms", "first_frame_ms", kMostFirstFrameMs, 0);
    show("the same with an empty shader cache, ms", "first_frame_cold_ms", kMostFirstFrameMs, 0);
    show("most resident in its window, MB", "resident_mb", kMostResidentMb, 0);
    show("processor while minimised, %", "minimised_cpu_percent", kIdleCpuPercent, 2);
    _report["program"] = figures;
}

void BenchReport::AddProblem(const std::string& where, const std::string& problem) {
    _report["problems"].push_back(where + ": " + problem);
}

Json BenchReport::Finish() {
    Timings floors;
    // The cells may do without a figure, but this needs floor_ms in every stored scene.
    for (const Json& scene : _report["scenes"]) floors.Add(scene["floor_ms"]);
    _report["floor_ms"] = floors.Median();
    PrintLine("figures over their limits (!)", fmt::format("{} ", _report["over"].size()));
    return _report;
}

std::string BenchReport::Checked(const std::string& what, double figure, double limit, int decimals) {
    // Compared before rounding: 0.501 against a limit of 0.5 is noted, and prints as "0.50!" at
    // two decimals.
    if (figure > limit) _report["over"].push_back(what);
    return fmt::format("{:.{}f}{}", figure, decimals, figure > limit ? '!' : ' ');
}
