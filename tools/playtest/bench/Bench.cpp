#include <GLES3/gl3.h>

#include <chrono>

#include "platform/desktop/GlSurface.h"
#include "platform/render/Renderer.h"
#include "tools/playtest/Playtest.h"
#include "tools/playtest/bench/BareLoop.h"
#include "tools/playtest/bench/BenchScenes.h"
#include "tools/playtest/runs/Run.h"

namespace {

constexpr int kFrames = 120;

/// Times in milliseconds. Their median leaves out first uses and what else the machine was doing.
class Timings {
public:
    template <class Work>
    void Measure(Work work) {
        const auto start = std::chrono::steady_clock::now();
        work();
        _times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }

    double Median() {
        std::ranges::sort(_times);
        return std::round(_times.at(_times.size() / 2) * 1000) / 1000;
    }

private:
    std::vector<double> _times;
};

/// The bare loop takes turns with the scene, so that both meet the same load on the machine.
Json TimeScene(const BenchScene& scene, Playtest& game, const BareLoop& bareLoop, Timings& floor) {
    Timings steps;
    Timings frames;
    Renderer::Stats most;
    for (int i = 0; i < kFrames; ++i) {
        frames.Measure([&] {
            if (scene.act) scene.act(game);
            steps.Measure([&] { game.Step(); });
            const Renderer::Stats stats = game.Draw().GetStats();
            glFinish();
            most = {std::max(most.draws, stats.draws), std::max(most.triangles, stats.triangles)};
        });
        floor.Measure([&] {
            bareLoop.Draw();
            glFinish();
        });
    }
    return {{"step_ms", steps.Median()},
            {"frame_ms", frames.Median()},
            {"draws", most.draws},
            {"triangles", most.triangles}};
}

double TimeOpening(const BenchScene& scene, Playtest& game) {
    game.Draw();
    glFinish();
    Timings opening;
    opening.Measure([&] {
        scene.open(game);
        game.Step();
        game.Draw();
        glFinish();
    });
    return opening.Median();
}

bool IsWanted(const BenchScene& scene, const std::vector<std::string>& words) {
    const auto isInName = [&](const std::string& word) { return scene.name.find(word) != std::string::npos; };
    return words.empty() ? !scene.onRequest : std::ranges::any_of(words, isInName);
}

}  // namespace

Json RunBench(const RunRequest& request) {
    GlSurface::OpenOffscreen();
    const BareLoop bareLoop(request.options.size);
    Timings floor;
    Json scenes = Json::array();
    Json problems = Json::array();
    for (const BenchScene& scene : BenchScenes()) {
        if (!IsWanted(scene, request.words)) continue;
        ShowProgress(scene.name);
        Playtest game(request.options);
        game.options.scene = scene.file;
        game.Start();
        scene.prepare(game);
        scenes.push_back({{"name", scene.name}});
        if (scene.open) scenes.back()["open_ms"] = TimeOpening(scene, game);
        scenes.back().update(TimeScene(scene, game, bareLoop, floor));
        for (const std::string& error : game.TakeErrors()) problems.push_back(scene.name + ": " + error);
    }
    if (scenes.empty()) throw PlaytestError("no scene has such a name");
    return {{"floor_ms", floor.Median()}, {"scenes", scenes}, {"problems", problems}};
}
