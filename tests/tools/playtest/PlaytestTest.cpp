/*
 * Drives a small scene through the text commands of Playtest and checks their answers, the input
 * and time that reach a component, and the playtest program run as a process of its own.
 * Probe::Witness is the receiving end: frames fill its fields, and commands read them back by
 * name. The fixture's constructor has already started the game when a test body begins.
 */
#include "platform/scene/Component.h"
#include "tests/support/GameFixture.h"
#include "tools/playtest/device/Process.h"
#include "tools/playtest/runs/Run.h"

namespace Probe {

/// Notes what reaches a component from outside.
class Witness : public Component {
public:
    std::vector<int> numbers;
    double away = 0;
    double played = 0;
    Vec2 touched;
    int backs = 0;

    void Remember(int value) { Prefs().SetInt("value", value); }

    void Complain() { Log::Error("that hurt"); }

    // What is listed here can be reached by name from scene data and commands, as in
    // Probe::Witness.numbers[1].
    DESCRIBE(Witness, FIELDS(numbers, away, played, touched, backs), METHODS(Remember, Complain))

private:
    void OnFrame(const Frame& frame) override {
        away += frame.away;
        played += frame.realDelta;
        if (Input::PointerWentDown()) touched = Input::PointerPosition();
        // The first press stores 1 and the second 2, so the preference tells how many arrived.
        if (Input::WentDown(Key::Escape)) Remember(++backs);
    }
};

REGISTER(Witness)

}  // namespace Probe

namespace {

using testing::HasSubstr;

struct PlaytestTest : GameFixture {
    PlaytestTest() {
        // Both rows share a name and a component, so only the parent's name and its active state
        // tell them apart.
        WriteFile("scene.yaml", R"(
            children:
              - {name: Hidden, active: false, children: [{name: Row, "Probe::Witness": {numbers: [1]}}]}
              - {name: Shown, children: [{name: Row, "Probe::Witness": {numbers: [2, 3]}}]})");
        options.scene = Profile() + "/scene.yaml";
        Start();
    }
};

TEST_F(PlaytestTest, LooksAtTheActiveObjectUnlessToldWhich) {
    // Indices start at 0, so [1] of the active row's 2 and 3 is 3.
    EXPECT_EQ(Execute("get Probe::Witness.numbers[1]"), 3);
    EXPECT_EQ(Execute("get Hidden/Row > Probe::Witness.numbers"), Json({1}));
    EXPECT_EQ(Execute("node Row")["path"], "Shown/Row");
    // "own/Row" ends the text "Shown/Row" but is no run of whole names, so it must not match.
    // Index 2 is one past the end.
    for (const char* line :
         {"get Probe::Witness.numbers[2]", "get Probe::Witness.nothing", "get Nobody.x", "get", "node own/Row",
          "call Probe::Witness.Forget", "wait -1", "wait 1e30", "tap 1", "key F13"}) {
        EXPECT_ANY_THROW(Execute(line)) << line;
    }
}

TEST_F(PlaytestTest, InputReachesTheGameAndItsPreferencesReachTheDiskInTheSameFrame) {
    Execute("tap 100 80");
    // The command counts y from the top and the game from the bottom: 1280 - 80 = 1200.
    EXPECT_EQ(Get("Probe::Witness.touched"), Json({100, 1200}));
    Execute("hold Escape");
    // Nothing is waited for after the key, so the file must already be written when the command
    // returns.
    EXPECT_EQ(Json::parse(ReadFile("preferences.json")), Json({{"value", 1}}));
}

TEST_F(PlaytestTest, TimeAwayMovesTheClockButIsNotPlayed) {
    Execute("wait 2");
    Execute("suspend 3600");
    EXPECT_EQ(Get("Probe::Witness.away"), 3600);
    // The hour away must not leak into the time played, which stays at the 2 seconds waited.
    EXPECT_NEAR(Get("Probe::Witness.played"), 2, 0.02);

    Execute("call Probe::Witness.Remember(7)");
    Restart(DateTime::kSecondsPerDay);
    // The 2 seconds waited, the hour away and the day closed all add to the clock.
    EXPECT_EQ(Device::Current().clock.UtcNow().ToIso(), "2027-03-02T13:00:02Z");
    EXPECT_EQ(Prefs().GetInt("value"), 7);
}

TEST_F(PlaytestTest, TheProgramAnswersEachLineAndGoesOnAfterAMistake) {
    WriteFile("plain.yaml", "{name: Plain}");
    Process tool("playtest --scene " + Profile() + "/plain.yaml", "dance\n\nwait 1\nlog\n");
    EXPECT_EQ(tool.Finish(), 0);
    // Four lines go in and three answers come out: the blank one gets none.
    EXPECT_EQ(tool.Output(), R"({"ok": false, "error": "unknown command \"dance\""}
{"ok": true, "value": null}
{"ok": true, "value": []}
)");
}

TEST_F(PlaytestTest, TheMonkeyFindsAnErrorBehindOneOfManyLikeButtons) {
    // The monkey's run logs into this fixture's log as well, so TearDown would fail the test
    // without this.
    ExpectError("that hurt");
    Close();
    WriteFile("scene.yaml", R"(
        use: ui/screen
        "Probe::Witness": {}
        children:
          - {name: Same, use: ui/button, with: {click: Node.SetActive(true)}}
          - {name: Same, use: ui/button, at: [0, 200], with: {click: "Probe::Witness.Complain"}})");
    const Json report = RunMonkey({.options = options, .actions = 60});
    // However often the button is pressed, the same error counts as one problem.
    ASSERT_EQ(report["problems"].size(), 1u) << report;
    EXPECT_THAT(report["problems"][0].get<std::string>(), testing::ContainsRegex("action [0-9]+ .*: that hurt"));
    // The same options must give the same report, or a problem found could not be replayed.
    EXPECT_EQ(RunMonkey({.options = options, .actions = 60}), report);
}

TEST_F(PlaytestTest, TheDataCheckFailsWithTheFileAndLine) {
    WriteFile("bad.yaml", "name: Bad\nAudioSource: {volume: loud}");
    Process tool("playtest check-data " + Profile() + "/bad.yaml");
    EXPECT_EQ(tool.Finish(), 1);
    // The bad volume stands on the second line of the file.
    EXPECT_THAT(Json::parse(tool.Output())["problems"].at(0).get<std::string>(), HasSubstr("bad.yaml:2"));
}

}  // namespace
