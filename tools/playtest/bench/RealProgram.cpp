#include "tools/playtest/bench/RealProgram.h"

#include <fmt/format.h>

#include <thread>

#include "tools/playtest/Playtest.h"
#include "tools/playtest/bench/Timings.h"
#include "tools/playtest/bench/Usage.h"
#include "tools/playtest/device/Process.h"

namespace {

using namespace std::chrono_literals;

/// The window opens at 540x960 on this.
constexpr const char* kDesktop = "1920x1044x24";
constexpr auto kBootTime = 4s;
constexpr auto kMinimisedTime = 2s;

void Await(const std::function<bool()>& condition, const std::string& what) {
    for (const Stopwatch watch; !condition(); std::this_thread::sleep_for(1ms)) {
        if (watch.Elapsed() > Playtest::kPatienceSeconds * 1000) throw PlaytestError("waited in vain for " + what);
    }
}

/// The game looks at its events only after it has shown a frame. Asked at once to end, it shows one and goes, so this
/// is the time to the first frame with the time to close on top.
double TimeFirstFrame(const std::string& command) {
    const Stopwatch watch;
    Process game(command);
    Await([&] { return UsageOf(game.Id()).takesTermination; }, "the game to start");
    if (game.Terminate() != 0) throw PlaytestError("the game failed: " + game.Errors());
    return Rounded(watch.Elapsed());
}

}  // namespace

Json MeasureRealProgram() {
    Process server(fmt::format("Xvfb -displayfd 1 -screen 0 {} -nolisten tcp -noreset", kDesktop));
    Await([&] { return server.Output().ends_with('\n'); }, "Xvfb");
    const std::string display = fmt::format("DISPLAY=:{}", std::stoi(server.Output()));
    const TemporaryFolder home;
    const std::string command = fmt::format(
        "-u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u MESA_SHADER_CACHE_DISABLE {0} MESA_SHADER_CACHE_DIR='{1}' "
        "bannermarch --profile '{1}/profile' --time-url '' --game-data-url ''",
        display, home.Path());

    Json report;
    report["first_frame_cold_ms"] = TimeFirstFrame(command);
    report["first_frame_ms"] = TimeFirstFrame(command);

    Process game(command);
    std::this_thread::sleep_for(kBootTime);
    if (Process(display + " xdotool search --onlyvisible --name Bannermarch windowunmap --sync").Finish() != 0) {
        throw PlaytestError("the window cannot be hidden");
    }
    std::this_thread::sleep_for(1s);
    const Usage before = UsageOf(game.Id());
    std::this_thread::sleep_for(kMinimisedTime);
    const double share = (UsageOf(game.Id()).cpuMs - before.cpuMs) / (kMinimisedTime / 1ms);
    report["minimised_cpu_percent"] = Rounded(share * 100);
    report["resident_mb"] = before.peakResidentMb;
    return report;
}
