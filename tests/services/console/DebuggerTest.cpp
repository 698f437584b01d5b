/*
 * Drives the debug console through its own scene. Log calls go in, presses reach the engine and
 * panel by method name, and the results are read back from rows, counters, indicators and the
 * clipboard. StartConsole must run the engine's StartDebugger and one frame before any of this
 * works.
 */
#include "services/console/DebuggerConsoleLogFab.h"
#include "tests/support/GameFixture.h"

namespace {

using testing::ElementsAre;

const std::string kEngine = "VORN::Debugger::DebuggerEngine.";
const std::string kPanel = "VORN::Debugger::DebuggerPanel.";

class ConsoleTest : public GameFixture {
protected:
    void SetUp() override {
        options.scene = "scenes/services/console";
        StartConsole();
    }

    void StartConsole() {
        Start();
        Invoke(kEngine + "StartDebugger");
        Step();
    }
    void Open() { Press(kEngine + "OnExtraOpenButtonClick"); }

    // Reads the row components rather than their labels, in child order, which is oldest message
    // first.
    std::vector<std::string> Rows() {
        std::vector<std::string> rows;
        for (const Node* row : NodeAt("List/Content").Children()) {
            rows.push_back(row->Require<VORN::Debugger::DebuggerConsoleLogFab>().logString);
        }
        return rows;
    }
};

TEST_F(ConsoleTest, FiltersMessagesAsTheyArriveAndCountsItsRows) {
    ExpectError("broken");
    // Warnings are still filtered out here, and the filter acts on arrival: turning them on later
    // brings in "heard" but not this one.
    Log::Warning("unheard");
    Log::Error("broken");
    EXPECT_TRUE(IsActive("error_indicator"));
    Open();
    EXPECT_FALSE(IsActive("error_indicator"));

    Press(kPanel + R"(SwitchShowLogType("warning"))");
    Press(kPanel + R"(SwitchShowLogType("common"))");
    Log::Warning("heard");
    Log::Message("muted");
    EXPECT_THAT(Rows(), ElementsAre("broken", "heard"));
    EXPECT_TRUE(IsActive("ButtonWarning/active"));
    EXPECT_FALSE(IsActive("ButtonCommon/active"));
    EXPECT_EQ(TextAt("ButtonError/_count"), "1");

    Press(kPanel + "Console_ClearContent");
    EXPECT_THAT(Rows(), ElementsAre());
    EXPECT_EQ(TextAt("ButtonError/_count"), "0");
}

TEST_F(ConsoleTest, KeepsTheNewestRowsAndCopiesTheTappedOne) {
    // Sends 31 messages, numbered 0 to 30, to overflow the 30 rows by one, so row 0 is dropped.
    for (int i = 0; i <= 30; ++i) Log::Message("<size=9>{}", i);
    ASSERT_EQ(Rows().size(), 30);
    EXPECT_EQ(Rows().back(), "<size=9>30");

    Open();
    Press("VORN::Debugger::DebuggerConsoleLogFab.OnPointerClick");
    Press(kPanel + "Console_ExpandStackTrace");
    EXPECT_TRUE(IsActive("ButtonExpand/Icon2"));
    Press(kPanel + "ClickCopyStackTrace");
    // The press reached the oldest row left, number 1. The copy is the message, a rule of 59
    // dashes and then an empty stack trace.
    EXPECT_EQ(GetDevice().host.clipboard, "<size=9>1\n" + std::string(59, '-') + "\n");
}

TEST_F(ConsoleTest, TheButtonIsFoundWhereItWasDropped) {
    Drag({100, 100}, {400, 700});
    EXPECT_FALSE(IsActive("PANEL"));
    // The second start builds the scene afresh, so the tap succeeds only if the dropped position
    // outlived the first one.
    StartConsole();
    Tap({400, 700});
    EXPECT_TRUE(IsActive("PANEL"));
    PressKey("Escape");
    EXPECT_FALSE(IsActive("PANEL"));
}

}  // namespace
