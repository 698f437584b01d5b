/*
 * Runs the console from start to stop: StartDebugger listens to the log and shows the canvas, and
 * each entry then goes through ConsoleLogHandler to the panel until StopDebugger. The floating
 * button opens the panel, can be dragged, and keeps its position in the preferences.
 */
#include "services/console/DebuggerEngine.h"

#include "platform/device/Device.h"
#include "services/console/DebuggerPanel.h"

namespace VORN::Debugger {

REGISTER(DebuggerEngine)

namespace {

constexpr const char* kButtonXKey = "vorn_debugger_extra_button_pos_x";
constexpr const char* kButtonYKey = "vorn_debugger_extra_button_pos_y";
constexpr float kDefaultButtonX = 100;
constexpr float kDefaultButtonY = -100;

}  // namespace

void DebuggerEngine::StartDebugger() {
    _logHook = Log::Listen([this](const LogEntry& entry) { ConsoleLogHandler(entry); });
    At("CANVAS").SetActive(true);
    OpenButton().SetLocalPosition(
        {Prefs().GetFloat(kButtonXKey, kDefaultButtonX), Prefs().GetFloat(kButtonYKey, kDefaultButtonY), 0});
    OpenButton().SetActive(showPanelExtraButton);
}

void DebuggerEngine::StopDebugger() {
    _logHook.reset();
    At("CANVAS").SetActive(false);
}

void DebuggerEngine::ConsoleLogHandler(const LogEntry& entry) {
    if (panel) panel->AddConsoleLogFab(entry.message, entry.stackTrace, entry.type);
}

void DebuggerEngine::OnExtraOpenButtonClick() {
    // The start of a drag sets the flag and its end clears it, so a click that arrives during a
    // drag does not open the panel.
    if (_extraButtonDragProcess) return;
    panel->ShowPanel();
    OpenButton().At("error_indicator").SetActive(false);
}

void DebuggerEngine::OnExtraOpenButtonDragProcess(Vec2 movement) {
    OpenButton().SetLocalPosition(OpenButton().LocalPosition() + Vec3(movement, 0));
}

void DebuggerEngine::OnExtraOpenButtonDragEnd() {
    _extraButtonDragProcess = false;
    // Saved once at the end of a drag, not on each movement; StartDebugger reads it back.
    Prefs().SetFloat(kButtonXKey, OpenButton().LocalPosition().x);
    Prefs().SetFloat(kButtonYKey, OpenButton().LocalPosition().y);
}

void DebuggerEngine::OnStart() {
    if (initializeOnStart) StartDebugger();
}

}  // namespace VORN::Debugger
