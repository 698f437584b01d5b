/*
 * Measures the game from outside, as a separate program on a virtual display of its own. It is
 * launched three times: with an empty shader cache, again with the cache that the first launch
 * filled, and once more to be hidden and watched for memory and processor time. The first frame is
 * found by reading the display's pixels from a file, so each launch has to begin with a black
 * display.
 */
#include "tools/playtest/bench/RealProgram.h"

#include <fmt/format.h>

#include <fstream>
#include <thread>

#include "tools/playtest/Playtest.h"
#include "tools/playtest/bench/Timings.h"
#include "tools/playtest/bench/Usage.h"
#include "tools/playtest/device/Process.h"

namespace {

using namespace std::chrono_literals;

/// The window opens at 540x960 on this.
constexpr glm::ivec2 kDesktop(1920, 1044);
constexpr auto kBootTime = 4s;
constexpr auto kMinimisedTime = 2s;

void Await(const std::function<bool()>& condition, const std::string& what) {
    // Looks once every millisecond, which is also about how finely the first frame is timed. The
    // stopwatch counts in milliseconds, hence the factor of 1000.
    for (const Stopwatch watch; !condition(); std::this_thread::sleep_for(1ms)) {
        if (watch.Elapsed() > Playtest::kPatienceSeconds * 1000) throw PlaytestError("waited in vain for " + what);
    }
}

/// Whether the middle of the virtual display, which keeps its pixels in that file, is anything but black.
bool ShowsSomething(const std::string& screenFile) {
    constexpr int kPixelBytes = 4;
    constexpr std::uint32_t kColorBits = 0xffffff;
    // Starts as zeros, so a file that is missing or cannot be read counts as black.
    std::array<std::uint32_t, kDesktop.x> row{};
    std::ifstream file(screenFile, std::ios::binary);
    // Counted back from the end, so the length of the header before the pixels does not matter:
    // 522 rows of 1920 pixels of 4 bytes are 4,008,960 bytes.
    file.seekg(-kDesktop.y / 2 * kDesktop.x * kPixelBytes, std::ios::end);
    file.read(reinterpret_cast<char*>(row.data()), sizeof row);
    // The top byte of a pixel holds no colour at a depth of 24 bits and is masked out.
    return std::ranges::any_of(row, [](std::uint32_t pixel) { return pixel & kColorBits; });
}

double TimeFirstFrame(const std::string& command, const std::string& screenFile) {
    // The picture of an earlier launch would otherwise pass for the first frame of this one.
    Await([&] { return !ShowsSomething(screenFile); }, "an empty display");
    // Begun before the process is made, so that the launch itself is included.
    const Stopwatch watch;
    Process game(command);
    Await([&] { return ShowsSomething(screenFile); }, "the first frame");
    return Rounded(watch.Elapsed());
}

}  // namespace

Json MeasureRealProgram() {
    // Declared first and so destroyed last, after the processes that keep their files in it.
    const TemporaryFolder home;
    const std::string screenFile = home.Path() + "/Xvfb_screen0";
    Process server(fmt::format("Xvfb -displayfd 1 -screen 0 {}x{}x24 -fbdir '{}' -nocursor -nolisten tcp -noreset",
                               kDesktop.x, kDesktop.y, home.Path()));
    // Xvfb picks a free display and writes its number, ended by a line break. Waiting for the
    // break avoids reading half a number.
    Await([&] { return server.Output().ends_with('\n'); }, "Xvfb");
    const std::string display = fmt::format("DISPLAY=:{}", std::stoi(server.Output()));
    const std::string command = fmt::format(
        "-u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u MESA_SHADER_CACHE_DISABLE {0} MESA_SHADER_CACHE_DIR='{1}' "
        "bannermarch --profile '{1}/profile' --time-url '' --game-data-url ''",
        display, home.Path());

    Json report;
    // Has to come first: it fills the cache that the next launch is timed with.
    report["first_frame_cold_ms"] = TimeFirstFrame(command, screenFile);
    report["first_frame_ms"] = TimeFirstFrame(command, screenFile);

    Process game(command);
    std::this_thread::sleep_for(kBootTime);
    if (Process(display + " xdotool search --onlyvisible --name Bannermarch windowunmap --sync").Finish() != 0) {
        throw PlaytestError("the window cannot be hidden");
    }
    std::this_thread::sleep_for(1s);
    const Usage before = UsageOf(game.Id());
    std::this_thread::sleep_for(kMinimisedTime);
    // Both spans are in milliseconds: 10 ms of work in 2000 ms give 0.005, or 0.5 %. All threads
    // count, so several busy ones can exceed 100 %.
    const double share = (UsageOf(game.Id()).cpuMs - before.cpuMs) / (kMinimisedTime / 1ms);
    report["minimised_cpu_percent"] = Rounded(share * 100);
    report["resident_mb"] = before.peakResidentMb;
    return report;
}
