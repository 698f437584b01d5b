#pragma once

#include <string>

#include "platform/scene/Template.h"

class Label;

namespace VORN::Debugger {

class DebuggerConsoleLogFab;
class DebuggerEngine;

/// The console's list of the latest messages, with its filters and the detail view.
class DebuggerPanel : public Component {
public:
    Handle<Node> consolePanel;
    /// The parent of the rows, oldest first.
    Handle<Node> consoleContent;
    Handle<Label> detailText;
    Template<DebuggerConsoleLogFab> consoleLogFab;
    int maxConsoleLines = 30;
    Handle<Node> extraOpenButton;
    Handle<DebuggerEngine> engine;
    /// Messages are filtered as they arrive.
    bool consoleShowCommonLog = true;
    bool consoleShowWarningLog = false;
    bool consoleShowErrorLog = true;

    void ShowPanel();
    void HidePanel();
    void AddConsoleLogFab(const std::string& logString, const std::string& stackTrace, LogType type);
    /// "common", "warning" or "error".
    void SwitchShowLogType(const std::string& type);
    void Console_ClearContent();
    void ClickCopyStackTrace();
    void Console_ExpandStackTrace();

    DESCRIBE(DebuggerPanel,
             FIELDS(consolePanel, consoleContent, detailText, consoleLogFab, maxConsoleLines, extraOpenButton, engine,
                    consoleShowCommonLog, consoleShowWarningLog, consoleShowErrorLog),
             METHODS(ShowPanel, HidePanel, SwitchShowLogType, Console_ClearContent, ClickCopyStackTrace,
                     Console_ExpandStackTrace))

private:
    DebuggerConsoleLogFab& TakeRow();
    void DrawFilters();
};

}  // namespace VORN::Debugger
