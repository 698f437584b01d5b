/*
 * Measures how long the game's frames take and gathers the figures into a report. RunBench goes
 * through the scenes, then endurance and the real program, and skips what was not asked for. A
 * scene passes through PlayCold to PlayApart, which forks; the child plays and writes its answer
 * as JSON to a file that the parent reads. A process of its own and a fresh copy of the shader
 * cache keep one measurement from speeding up the next.
 */
#include <GLES3/gl3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <thread>

#include "platform/desktop/DiskFiles.h"
#include "tools/playtest/bench/BareLoop.h"
#include "tools/playtest/bench/BenchReport.h"
#include "tools/playtest/bench/BenchScenes.h"
#include "tools/playtest/bench/Marches.h"
#include "tools/playtest/bench/RealProgram.h"
#include "tools/playtest/bench/TimedGame.h"
#include "tools/playtest/bench/Timings.h"
#include "tools/playtest/runs/Run.h"

namespace {

using Measure = std::function<Json(TimedGame&)>;

constexpr int kFrames = 40;

/// The bare loop takes turns with the scene, so that both meet the same load on the machine.
Json TimeFrames(const BenchScene& scene, TimedGame& game) {
    const BareLoop bareLoop(game.options.size);
    Timings steps, frames, work, floor;
    Renderer::Stats most;
    game.DrawEvery(1);
    for (int i = 0; i < kFrames; ++i) {
        if (scene.act) scene.act(game);
        game.Step();
        steps.Add(game.Last().step);
        frames.Add(game.Last().whole);
        work.Add(game.Last().work);
        most = {std::max(most.draws, game.LastStats().draws), std::max(most.triangles, game.LastStats().triangles)};

        const Stopwatch watch;
        bareLoop.Draw();
        // Waits for the GPU, or the watch could time little more than the queueing of the
        // commands.
        glFinish();
        floor.Add(watch.Elapsed());
    }
    // Medians keep a stray slow frame out of these times. A frame of 6 ms over a floor of 4 ms
    // gives a times_floor of 1.5.
    return {{"floor_ms", floor.Median()},
            {"frame_ms", frames.Median()},
            {"times_floor", Rounded(frames.Median() / floor.Median())},
            {"work_ms", work.Median()},
            {"step_ms", steps.Median()},
            {"draws", most.draws},
            {"triangles", most.triangles}};
}

Json TimeScene(const BenchScene& scene, TimedGame& game) {
    scene.prepare(game);
    game.WarmUp();
    game.DrawEvery(1);
    if (scene.open) scene.open(game);
    Json figures = TimeFrames(scene, game);
    const TimedGame::FrameTime worst = game.TakeWorst();
    figures.update({{"hitch_ms", Rounded(worst.whole)}, {"hitch_work_ms", Rounded(worst.work)}});
    return figures;
}

/// Plays in a process of its own, in which no sprite, glyph, model or sound has been used yet. The driver keeps what it
/// compiles in `folder`.
Json PlayApart(const PlaytestOptions& options, const TemporaryFolder& folder, const Measure& measure) {
    DiskFiles files(folder.Path());
    // A failed fork gives -1: there is no child to wait for and no answer to read, which is
    // reported like a child that died.
    if (const pid_t child = fork(); child != 0) {
        if (child > 0) waitpid(child, nullptr, 0);
        const std::optional<std::string> answer = files.Read("answer");
        return answer ? Json::parse(*answer) : Json{{"errors", {"its process failed"}}};
    }
    // Set in the child before the game starts, so the parent's environment is unchanged.
    setenv("MESA_SHADER_CACHE_DIR", folder.Path().c_str(), true);
    Json answer;
    try {
        TimedGame game(options);
        game.options.profile.clear();
        answer["figures"] = measure(game);
        answer["errors"] = game.TakeErrors();
    } catch (const std::exception& error) {
        answer["errors"] = {error.what()};
    }
    // Leaves without running the static destructors copied from the parent, among them that of
    // kAfterBoot, whose folder the parent still uses.
    _exit(files.Write("answer", ToLine(answer)) ? EXIT_SUCCESS : EXIT_FAILURE);
}

Json CompileBootShaders(TimedGame& game) {
    game.Start();
    game.Step();
    game.WarmUp();
    // The driver writes its cache in the background.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    return {};
}

/// As after the very first boot screen: the driver has compiled what that asks for and no more.
Json PlayCold(const PlaytestOptions& options, const Measure& measure) {
    static const TemporaryFolder kAfterBoot;
    // Filled by the first measurement and copied for each, so none finds what another has
    // compiled.
    if (std::filesystem::is_empty(kAfterBoot.Path())) {
        PlayApart(options, kAfterBoot, CompileBootShaders);
        // Otherwise the answer would be copied along, and a child that died would seem to have
        // given it.
        std::filesystem::remove(kAfterBoot.Path() + "/answer");
    }
    const TemporaryFolder folder;
    std::filesystem::copy(kAfterBoot.Path(), folder.Path(), std::filesystem::copy_options::recursive);
    return PlayApart(options, folder, measure);
}

}  // namespace

Json RunBench(const RunRequest& request) {
    // Set before any fork, so the children inherit it; the null driver of OpenAL Soft plays no
    // sound.
    setenv("ALSOFT_DRIVERS", "null", true);
    BenchReport report;
    bool anyWanted = false;
    const auto isWanted = [&](const std::string& name, bool onRequest = false) {
        const auto isInName = [&](const std::string& word) { return name.find(word) != std::string::npos; };
        // Without words all run but those marked onRequest. With words a name has to contain one
        // of them, and onRequest no longer matters.
        const bool wanted = request.words.empty() ? !onRequest : std::ranges::any_of(request.words, isInName);
        if (wanted) ShowProgress(name);
        anyWanted |= wanted;
        return wanted;
    };
    const auto play = [&](const std::string& name, const Measure& measure) {
        Json answer = PlayCold(request.options, measure);
        for (const Json& error : answer["errors"]) report.AddProblem(name, error);
        return answer["figures"];
    };

    for (const BenchScene& scene : BenchScenes()) {
        if (!isWanted(scene.name, scene.onRequest)) continue;
        const Json figures = play(scene.name, [&](TimedGame& game) { return TimeScene(scene, game); });
        // An exception in the child leaves the figures null; its message is already in the report.
        if (!figures.is_null()) report.AddScene(scene, figures);
    }
    if (isWanted("endurance")) {
        if (const Json figures = play("endurance", MeasureEndurance); !figures.is_null()) report.AddEndurance(figures);
    }
    if (isWanted("program")) report.AddProgram(MeasureRealProgram());
    if (!anyWanted) throw PlaytestError("nothing has such a name");
    return report.Finish();
}
