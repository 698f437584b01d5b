#include <fmt/format.h>

#include <thread>

#include "tests/support/GameFixture.h"
#include "tools/playtest/device/Process.h"

namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

/// Real time passes here, so each wait is for a sign and only gives up long after it should have come.
bool Eventually(const std::function<bool()>& condition) {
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
        return fmt::format(
            "-u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u XDG_RUNTIME_DIR {} ALSOFT_DRIVERS=none "
            "bannermarch --profile '{}' --time-url '' --game-data-url ''",
            environment, Profile());
    }

    static void ExpectOneLineAndFailure(const std::string& command, const std::string& line) {
        Process game(command);
        EXPECT_EQ(game.Finish(), 1);
        EXPECT_THAT(game.Errors(), HasSubstr(line));
        EXPECT_EQ(std::ranges::count(game.Errors(), '\n'), 1) << game.Errors();
    }
};

TEST_F(MainTest, SaysWhatIsWrongWithItsSurroundings) {
    ExpectOneLineAndFailure(GameCommand("-u DISPLAY"), "no display");
    ExpectOneLineAndFailure(GameCommand("-u DISPLAY XDG_RUNTIME_DIR=/none"), "no display");
    ExpectOneLineAndFailure(GameCommand("SDL_VIDEODRIVER=dummy"), "OpenGL ES 3.0 is needed");
    ExpectOneLineAndFailure(GameCommand("") + " --profile /dev/null/profile", "cannot keep progress in");
    const ProfileLock firstCopy(Profile());
    ExpectOneLineAndFailure(GameCommand(""), "already running");
}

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
        accept = Vec2(rect[0] + rect[2] / 2, rect[1] + rect[3] / 2) / Vec2(options.size);
    }
    Close();

    Process server("Xvfb -displayfd 1 -screen 0 1280x720x24 -nolisten tcp -noreset");
    ASSERT_TRUE(Eventually([&] { return server.Output().ends_with('\n'); })) << server.Errors();
    const std::string display = fmt::format("DISPLAY=:{}", std::stoi(server.Output()));
    const auto onWindow = [&](const std::string& action) {
        return Process(display + " xdotool search --onlyvisible --name Bannermarch " + action).Finish() == 0;
    };

    Process game(GameCommand(display));
    ASSERT_TRUE(Eventually([&] { return onWindow("windowmove 0 0 windowsize 1200 480"); })) << game.Errors();
    // The picture is now 270 pixels wide between two bars, far from where it was.
    const glm::ivec2 point = Vec2(465, 0) + accept * Vec2(270, 480);
    EXPECT_TRUE(Eventually([&] {
        onWindow(fmt::format("mousemove --window %1 {} {} click 1", point.x, point.y));
        return ReadFile("preferences.json").find("\"GDPR\": 1") != std::string::npos;
    })) << game.Errors();
    EXPECT_EQ(game.Terminate(), 0) << game.Errors();
}

}  // namespace
