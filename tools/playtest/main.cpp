/*
 * Turns the command line into a RunRequest and starts either a conversation over standard input,
 * when there are no words, or the run that the first word names. The options write into the
 * request through callbacks, and the handler in main reads it afterwards. The report of a run goes
 * to standard output and its problems to standard error, and the report decides the exit status.
 */
#include <fmt/format.h>

#include <cstdlib>

#include "platform/core/Strings.h"
#include "platform/desktop/CommandLine.h"
#include "tools/playtest/Commands.h"
#include "tools/playtest/Playtest.h"
#include "tools/playtest/runs/Run.h"

namespace {

using Text = const std::string&;

constexpr int kLargestSide = 8192;

// Serves both the lookup in RunWhole and the usage text in Synopsis, so a new row in kRuns shows
// up in both.
struct WholeRun {
    std::string name;
    std::string arguments;
    Json (*run)(const RunRequest&);
};

const WholeRun kRuns[] = {
    {"check-data", "[FILE...]", RunCheckData},
    {"tour", "DIR [WALK...]", RunTour},
    {"campaign", "", RunCampaign},
    {"monkey", "[fresh|midway|finished...]", RunMonkey},
    {"bench", "[NAME...]", RunBench},
};

// Throws on text that does not parse, so a mistyped option ends in a usage error and not in a
// default value.
template <class T>
T Number(Text text) {
    const std::optional<T> number = ParseNumber<T>(text);
    if (!number) throw CommandLine::Error(fmt::format("\"{}\" is not a number", text));
    return *number;
}

glm::ivec2 Size(Text text) {
    const size_t cross = text.find('x');
    if (cross == std::string::npos) throw CommandLine::Error("a size looks like 720x1280");
    const glm::ivec2 size(Number<int>(text.substr(0, cross)), Number<int>(text.substr(cross + 1)));
    // Clamping leaves a size unchanged only if both sides lie within 1 and 8192. 0x1280 would
    // become 1x1280, differs, and is refused.
    if (size != glm::clamp(size, 1, kLargestSide)) throw CommandLine::Error("no screen measures " + text);
    return size;
}

DateTime Moment(Text text) {
    const auto moment = DateTime::ParseIso(text);
    if (!moment) throw CommandLine::Error("a time looks like 2027-03-01T12:00:00Z");
    return *moment;
}

// The callbacks keep references into the caller's request, so it must outlive the returned options
// and stay in place.
std::vector<CommandLine::Option> OptionsOf(RunRequest& request) {
    PlaytestOptions& options = request.options;
    Habits& habits = request.habits;
    return {
        {"--profile", "DIR", "the player's folder (a temporary one)", [&](Text v) { options.profile = v; }},
        {"--seed", "N", "the rules' random source (1)", [&](Text v) { options.seed = Number<uint32_t>(v); }},
        {"--size", "WxH", "the screen in pixels (720x1280)", [&](Text v) { options.size = Size(v); }},
        {"--now", "TIME", "the device's clock (2027-03-01T12:00:00Z)", [&](Text v) { options.now = Moment(v); }},
        {"--system-language", "CODE", "the device's language (en)", [&](Text v) { options.systemLanguage = v; }},
        {"--time-url", "URL", "where to ask for the time (nowhere)", [&](Text v) { options.timeUrl = v; }},
        {"--game-data-url", "URL", "the game-data document (none)", [&](Text v) { options.gameDataUrl = v; }},
        {"--link", "URL", "the deep link that opens the game", [&](Text v) { options.link = v; }},
        {"--offline", "", "no network and no advertisements", [&](Text) { options.offline = true; }},
        {"--scene", "FILE", "load one scene file in place of the game", [&](Text v) { options.scene = v; }},
        {"--actions", "N", "how much the monkey does (1000)", [&](Text v) { request.actions = Number<int>(v); }},
        {"--trail", "FILE", "where the monkey lists its actions", [&](Text v) { request.trail = v; }},
        {"--no-pictures", "", "the tour only audits", [&](Text) { request.pictures = false; }},
        {"--no-guards", "", "the campaign's player hires nobody", [&](Text) { habits.hiresGuards = false; }},
        {"--no-hub", "", "he buys nothing in the hub", [&](Text) { habits.shopsInHub = false; }},
        {"--no-ads", "", "he takes no offer to watch an advertisement", [&](Text) { habits.watchesAds = false; }},
        {"--patience", "N", "his tries at a level (12; 36 with --no-ads)",
         [&](Text v) { habits.patience = Number<int>(v); }},
    };
}

std::string Synopsis() {
    std::string synopsis = "[OPTION...] < COMMANDS";
    for (const WholeRun& run : kRuns) {
        synopsis += fmt::format("\n       playtest {} [OPTION...] {}", run.name, run.arguments);
    }
    return synopsis;
}

int Converse(const PlaytestOptions& options) {
    Playtest game(options);
    game.Start();
    AnswerCommands(game);
    return EXIT_SUCCESS;
}

// A usage error goes on to the command line. Any other exception becomes a report with one
// problem, so that RunWhole still prints a report and returns a failure.
Json ReportOf(const WholeRun& run, const RunRequest& request) {
    try {
        return run.run(request);
    } catch (const CommandLine::Error&) {
        throw;
    } catch (const std::exception& error) {
        return {{"problems", Json::array({error.what()})}};
    }
}

// Needs at least one word, which main ensures. The request is a copy, so filling in its words
// leaves the caller's alone.
int RunWhole(const std::vector<std::string>& words, RunRequest request) {
    const auto run = std::ranges::find(kRuns, words.front(), &WholeRun::name);
    if (run == std::end(kRuns)) throw CommandLine::Error("unknown run " + words.front());
    request.words.assign(words.begin() + 1, words.end());

    const Json report = ReportOf(*run, request);
    ShowProgress("");
    const Json problems = report.value("problems", Json::array());
    for (const Json& problem : problems) {
        fmt::print(stderr, "{}\n", problem.is_string() ? problem.get<std::string>() : ToLine(problem));
    }
    fmt::print("{}\n", ToLine(report));
    // A report without "won" counts as won, so that its problems alone decide. One with "won"
    // false fails even when it lists no problems.
    return problems.empty() && report.value("won", true) ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
    RunRequest request;
    const CommandLine commandLine("playtest", Synopsis(), OptionsOf(request));
    // Captures by reference, so that the handler sees what the options have written into the
    // request by the time it is called.
    return commandLine.Run(argc, argv, [&](const std::vector<std::string>& words) {
        return words.empty() ? Converse(request.options) : RunWhole(words, request);
    });
}
