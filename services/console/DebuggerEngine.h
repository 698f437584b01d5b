#pragma once

#include "platform/scene/Component.h"

namespace VORN::Debugger {

class DebuggerPanel;

/// Switches the log console on, feeds it the log and looks after the floating button that opens it.
class DebuggerEngine : public Component {
public:
    bool initializeOnStart = false;
    bool showPanelExtraButton = true;
    Handle<DebuggerPanel> panel;

    void StartDebugger();
    void StopDebugger();
    void ConsoleLogHandler(const LogEntry& entry);

    void OnExtraOpenButtonClick();
    void OnExtraOpenButtonDragBegin() { _extraButtonDragProcess = true; }
    /// `movement` is in interface units.
    void OnExtraOpenButtonDragProcess(Vec2 movement);
    void OnExtraOpenButtonDragEnd();

    DESCRIBE(DebuggerEngine, FIELDS(initializeOnStart, showPanelExtraButton, panel), STATE(_extraButtonDragProcess),
             METHODS(StartDebugger, StopDebugger, OnExtraOpenButtonClick, OnExtraOpenButtonDragBegin,
                     OnExtraOpenButtonDragProcess, OnExtraOpenButtonDragEnd))

private:
    void OnStart() override;

    Node& OpenButton() const { return At("CANVAS/ExtraOpenButton"); }

    Log::Hook _logHook;
    bool _extraButtonDragProcess = false;
};

}  // namespace VORN::Debugger
