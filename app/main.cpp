/*
 * Reads the command line, sets up the services a game runs on and drives its frames until the
 * window closes or the device quits. The options only fill a profile path and a Launch record; the
 * callback given to Run then starts play with them. Play keeps each service as a local, and the
 * frame loop takes nothing but the window, reaching the device through Device::Current().
 */
#include <cstdlib>
#include <random>

#include "platform/audio/AudioOutput.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/desktop/CommandLine.h"
#include "platform/desktop/CurlHttp.h"
#include "platform/desktop/DesktopHost.h"
#include "platform/desktop/DiskFiles.h"
#include "platform/desktop/FrameClock.h"
#include "platform/desktop/ProfileLock.h"
#include "platform/desktop/SystemClock.h"
#include "platform/desktop/Window.h"
#include "platform/device/Device.h"
#include "platform/device/GameLoop.h"
#include "platform/render/Graphics.h"
#include "platform/render/Renderer.h"

namespace {

using Text = const std::string&;

void RunFrames(Window& window) {
    GameLoop game;
    Renderer renderer;
    AudioOutput audio;
    FrameClock clock;
    while (!window.IsClosed() && !Device::Current().IsQuitting()) {
        // Nothing is ticked or drawn while minimised. The continue tests the loop's condition
        // again, since the window may have been closed during the wait.
        if (window.IsMinimised()) {
            audio.SetPaused(true);
            window.WaitWhileMinimised();
            audio.SetPaused(false);
            clock.Resume();
            continue;
        }
        const FrameClock::Elapsed elapsed = clock.Tick();
        game.RunFrame(elapsed.real, elapsed.away);
        audio.Follow(game.GetScene());
        window.BeginDrawing();
        // Behind the boot screen, which must itself appear first.
        if (Time::CurrentFrame().number > 1) renderer.WarmUp(game.GetScene());
        renderer.Draw(game.GetScene());
        window.Present();
        clock.Pace(Graphics::Current().targetFrameRate);
        // Polled last, so a request to close is seen by the loop's condition before another frame
        // starts.
        window.Poll();
    }
}

void Play(const std::string& profile, const Launch& launch) {
    // The order matters: locals are destroyed in reverse, so the device goes before the services
    // handed to it, and the profile's lock, taken before its files are opened, outlives them.
    DesktopHost host;
    const ProfileLock lock(profile, host);
    Window window(Device::ProductName());
    SystemClock clock;
    DiskFiles files(profile);
    CurlHttp http;
    Device device(clock, files, http, host, launch);
    Random::Seed(std::random_device()());
    RunFrames(window);
}

void PrintIfWrong(const LogEntry& entry) {
    if (entry.type != LogType::Message) fmt::print(stderr, "{}: {}\n", NameOf(entry.type), entry.message);
}

}  // namespace

int main(int argc, char** argv) {
    // The option callbacks write to these two by reference, so both must outlive commandLine.
    std::string profile;
    Launch launch;
    const CommandLine commandLine(
        "bannermarch", "[OPTION...]",
        {
            {"--profile", "DIR", "where progress is kept (~/.local/share/bannermarch)", [&](Text v) { profile = v; }},
            {"--time-url", "URL", "where to ask for the time", [&](Text v) { launch.timeUrl = v; }},
            {"--game-data-url", "URL", "the game-data document", [&](Text v) { launch.gameDataUrl = v; }},
            {"--link", "URL", "the deep link that opens the game", [&](Text v) { launch.link = v; }},
        });
    const Log::Hook printer = Log::Listen(PrintIfWrong);
    return commandLine.Run(argc, argv, [&](const std::vector<std::string>& words) {
        // A stray word is refused before any profile is locked or window opened.
        if (!words.empty()) throw CommandLine::Error("unexpected argument " + words.front());
        Play(profile.empty() ? DesktopHost::DefaultProfile() : profile, launch);
        return EXIT_SUCCESS;
    });
}
