/*
 * Starts the built programs as separate processes and judges them from outside, by exit code,
 * error output and the files they leave in the profile. Tests that need a window first start a
 * private virtual X display and pass its number to the game through the environment, then drive
 * the window with xdotool. The fixture owns that display server, so it lives as long as the test.
 * Startup times vary between machines, so the tests that use a display poll for a visible sign
 * before they go on.
 */
#include <fmt/format.h>

#include <optional>
#include <thread>

#include "platform/desktop/ProfileLock.h"
#include "tests/support/GameFixture.h"
#include "tools/playtest/device/Process.h"
#include "tools/playtest/device/SimulatedHost.h"

namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

/// Real time passes here, so each wait is for a sign and only gives up long after it should have come.
bool Eventually(const std::function<bool()>& condition) {
    // The steady clock keeps the limit right even if the system time is changed during the wait.
    const auto limit = std::chrono::steady_clock::now() + 90s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > limit) return false;
        std::this_thread::sleep_for(100ms);
    }
    return true;
}

/// Runs the real program, without sound or network.
struct MainTest : GameFixture {
    std::string GameCommand(const std::string& environment) {
        // The text begins with options and assignments in the form that env takes. The caller's
        // part comes after the -u words and before the program's name, so it can unset or set
        // further variables.
        return fmt::format(
            "-u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u XDG_RUNTIME_DIR {} ALSOFT_DRIVERS=none "
            "bannermarch --profile '{}' --time-url '' --game-data-url ''",
            environment, Profile());
    }

    /// A display of its own, as "DISPLAY=:N".
    std::string StartDisplay() {
        // With -displayfd 1 the server picks a free display number itself and writes it to its
        // standard output, so tests running side by side do not collide.
        Process& server = _server.emplace("Xvfb -displayfd 1 -screen 0 1280x720x24 -nolisten tcp -noreset");
        // The newline ends the number, so waiting for it avoids parsing half of one, such as 1 out
        // of 12.
        EXPECT_TRUE(Eventually([&] { return server.Output().ends_with('\n'); })) << server.Errors();
        return fmt::format("DISPLAY=:{}", std::stoi(server.Output()));
    }

    static void ExpectOneLineAndFailure(const std::string& command, const std::string& line) {
        Process game(command);
        EXPECT_EQ(game.Finish(), 1);
        EXPECT_THAT(game.Errors(), HasSubstr(line));
        // Counting line ends catches extra noise, such as a library's own warnings, that the
        // substring test would let through.
        EXPECT_EQ(std::ranges::count(game.Errors(), '\n'), 1) << game.Errors();
    }

private:
    std::optional<Process> _server;
};

// Each case breaks one thing that startup needs: the display, the graphics, the profile directory,
// or sole use of the profile.
TEST_F(MainTest, SaysWhatIsWrongWithItsSurroundings) {
    ExpectOneLineAndFailure(GameCommand("-u DISPLAY"), "no display");
    ExpectOneLineAndFailure(GameCommand("-u DISPLAY XDG_RUNTIME_DIR=/none"), "no display");
    ExpectOneLineAndFailure(GameCommand("SDL_VIDEODRIVER=dummy"), "OpenGL ES 3.0 is needed");
    // The second --profile has to win over the one already in the command. No directory can be
    // made below /dev/null, because it is a device.
    ExpectOneLineAndFailure(GameCommand("") + " --profile /dev/null/profile", "cannot keep progress in");
    SimulatedHost host;
    // The test itself plays the first copy by holding the lock until the end of this scope.
    const ProfileLock firstCopy(Profile(), host);
    ExpectOneLineAndFailure(GameCommand("-u DISPLAY"), "already running");
}

TEST_F(MainTest, ASecondCopyStartedFromTheDesktopSaysSoInAMessageBox) {
    SimulatedHost host;
    const ProfileLock firstCopy(Profile(), host);
    const std::string display = StartDisplay();
    Process game(GameCommand(display));
    // xdotool cannot read the name of the box's window, and xwininfo can.
    const std::string box = "xwininfo -name Bannermarch 2>/dev/null";
    // The script is wrapped in single quotes, so it must contain none itself and uses double
    // quotes inside.
    const auto shell = [&](const std::string& script) { return Process(display + " sh -c '" + script + "'").Finish(); };
    ASSERT_TRUE(Eventually([&] { return shell(box + " | grep -q IsViewable") == 0; })) << game.Errors();
    // Return closes it once it listens, and the line follows.
    EXPECT_TRUE(Eventually([&] {
        shell("xdotool key --window $(" + box + " | grep -o -m 1 \"0x[0-9a-f]*\") Return");
        return game.Errors().find("already running") != std::string::npos;
    }));
    EXPECT_EQ(game.Finish(), 1);
}

// Wrong usage exits with 2, which sets it apart from the 1 of a failed start.
TEST_F(MainTest, BadArgumentsPrintTheUsage) {
    for (const char* command : {"bannermarch --fast", "bannermarch --profile", "bannermarch stray", "playtest fly",
                                "playtest --size 0x5", "playtest --seed many", "playtest --now today"}) {
        Process program(command);
        EXPECT_EQ(program.Finish(), 2) << command;
        EXPECT_THAT(program.Errors(), HasSubstr("usage: ")) << command;
    }
}

TEST_F(MainTest, TheRealWindowTakesClicksAfterAResize) {
    Start();
    WaitUntil([&] { return CanPress("StartScene.ConfirmGDPR"); });
    Wait(1);
    Vec2 accept;
    for (const Json& control : Execute("controls")) {
        if (ToLine(control["calls"]).find("ConfirmGDPR") == std::string::npos) continue;
        const std::vector<float> rect = control["rect"];
        // The button's centre is kept as a fraction of the picture, so it still applies to a
        // window of another size.
        accept = Vec2(rect[0] + rect[2] / 2, rect[1] + rect[3] / 2) / Vec2(options.size);
    }
    Close();

    const std::string display = StartDisplay();
    const auto onWindow = [&](const std::string& action) {
        return Process(display + " xdotool search --onlyvisible --name Bannermarch " + action).Finish() == 0;
    };

    Process game(GameCommand(display));
    // The bars are (1200 - 270) / 2 = 465 pixels wide, which is the offset added below. A button
    // at the fraction 0.5, 0.5 would be clicked at 600, 240.
    ASSERT_TRUE(Eventually([&] { return onWindow("windowmove 0 0 windowsize 1200 480"); })) << game.Errors();
    // The picture is now 270 pixels wide between two bars, far from where it was.
    const glm::ivec2 point = Vec2(465, 0) + accept * Vec2(270, 480);
    // An early click may find the game not ready, so it is repeated until the consent shows up in
    // the saved preferences.
    EXPECT_TRUE(Eventually([&] {
        onWindow(fmt::format("mousemove --window %1 {} {} click 1", point.x, point.y));
        return ReadFile("preferences.json").find("\"GDPR\": 1") != std::string::npos;
    })) << game.Errors();
    EXPECT_EQ(game.Terminate(), 0) << game.Errors();
}

}  // namespace
