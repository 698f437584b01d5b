/*
 * Keeps the console's list of log rows and its three type filters. An entry that passes its filter
 * gets a row from TakeRow, new or reused, and DrawFilters then refreshes the buttons and counts. A
 * filter decides only about entries as they arrive: switching it off leaves existing rows in
 * place, and entries refused meanwhile do not come back.
 */
#include "services/console/DebuggerPanel.h"

#include <algorithm>

#include "platform/device/Device.h"
#include "platform/ui/Label.h"
#include "platform/ui/Rect.h"
#include "services/console/DebuggerConsoleLogFab.h"
#include "services/console/DebuggerEngine.h"

namespace VORN::Debugger {

REGISTER(DebuggerPanel)

namespace {

constexpr float kDetailHeight = 210;
constexpr float kExpandedDetailHeight = 450;

struct Filter {
    std::string_view name;
    std::string_view button;
    // Points to the panel's own flag, so that one table serves for reading, switching and drawing
    // the filters.
    bool DebuggerPanel::*accepts;
    LogType type;
};

constexpr Filter kFilters[] = {
    {"common", "ButtonCommon", &DebuggerPanel::consoleShowCommonLog, LogType::Message},
    {"warning", "ButtonWarning", &DebuggerPanel::consoleShowWarningLog, LogType::Warning},
    {"error", "ButtonError", &DebuggerPanel::consoleShowErrorLog, LogType::Error},
};

LogType TypeOfRow(const Node* row) {
    return row->Require<DebuggerConsoleLogFab>().logType;
}

}  // namespace

void DebuggerPanel::ShowPanel() {
    DrawFilters();
    At("CANVAS/PANEL").SetActive(true);
}

void DebuggerPanel::HidePanel() {
    At("CANVAS/PANEL").SetActive(false);
}

void DebuggerPanel::AddConsoleLogFab(const std::string& logString, const std::string& stackTrace, LogType type) {
    // The result of find is used directly, so each LogType passed here needs an entry in kFilters.
    // A refused error does not light the indicator either.
    if (!(this->*std::ranges::find(kFilters, type, &Filter::type)->accepts)) return;
    if (type == LogType::Error) extraOpenButton->At("error_indicator").SetActive(true);
    TakeRow().Initialize(logString, stackTrace, type);
    DrawFilters();
}

void DebuggerPanel::SwitchShowLogType(const std::string& type) {
    for (const Filter& filter : kFilters) {
        if (filter.name == type) this->*filter.accepts = !(this->*filter.accepts);
    }
    DrawFilters();
}

void DebuggerPanel::Console_ClearContent() {
    consoleContent->DestroyChildren();
    DrawFilters();
    detailText->SetText("---");
}

void DebuggerPanel::ClickCopyStackTrace() {
    Device::Current().host.CopyToClipboard(detailText->text);
}

void DebuggerPanel::Console_ExpandStackTrace() {
    Node& view = *detailText->node->Parent();
    Rect& rect = view.Require<Rect>();
    // Exact comparison works because SetSize writes these same constants. A height of 210 grows to
    // 450, and any other height goes to 210.
    const bool expand = rect.size.y == kDetailHeight;
    rect.SetSize({rect.size.x, expand ? kExpandedDetailHeight : kDetailHeight});
    view.At("ButtonExpand/Icon").SetActive(!expand);
    view.At("ButtonExpand/Icon2").SetActive(expand);
}

DebuggerConsoleLogFab& DebuggerPanel::TakeRow() {
    if (consoleContent->ChildCount() < maxConsoleLines) {
        DebuggerConsoleLogFab& row = consoleLogFab.Make(*consoleContent);
        row.debuggerPanel = this;
        return row;
    }
    // Child 0 is the oldest because a reused row moves to the end. With a limit of 3, rows A, B, C
    // become B, C, A, and A takes the new message.
    Node& oldest = consoleContent->Child(0);
    oldest.SetAsLastSibling();
    return oldest.Require<DebuggerConsoleLogFab>();
}

void DebuggerPanel::DrawFilters() {
    for (const Filter& filter : kFilters) {
        const Node& button = consolePanel->At("Header/LogTypeSwitcher").At(filter.button);
        // TypeOfRow is the projection, so this counts the rows whose stored type matches, whether
        // or not the filter is on.
        const auto rows = std::ranges::count(consoleContent->Children(), filter.type, TypeOfRow);
        button.At("active").SetActive(this->*filter.accepts);
        button.At<Label>("_count").SetText(std::to_string(rows));
    }
}

}  // namespace VORN::Debugger
