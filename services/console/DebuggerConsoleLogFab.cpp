/*
 * Fills one row of the console from a log entry and, on a tap, writes the whole entry into the
 * panel's detail text.
 */
#include "services/console/DebuggerConsoleLogFab.h"

#include "platform/device/Device.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "services/console/DebuggerPanel.h"

namespace VORN::Debugger {

REGISTER(DebuggerConsoleLogFab)

namespace {

constexpr size_t kRuleLength = 59;

Color ColorOf(LogType type) {
    switch (type) {
        case LogType::Warning: return {0.4f, 0.4f, 0};
        case LogType::Error: return {0.4f, 0, 0};
        default: return {0.33f, 0.33f, 0.33f};
    }
}

}  // namespace

// Replaces everything that depends on the entry, because the panel reuses old rows for new
// messages. The time shown is that of this call.
void DebuggerConsoleLogFab::Initialize(const std::string& message, const std::string& trace, LogType type) {
    logString = message;
    stackTrace = trace;
    logType = type;
    titleText->SetText(message);
    timestampText->SetText(Device::Current().clock.LocalNow().ToString());
    backgroundImage->color = ColorOf(type);
}

void DebuggerConsoleLogFab::OnPointerClick(const PointerEvent&) {
    // The message, a line of 59 hyphens, then the trace.
    debuggerPanel->detailText->SetText(logString + '\n' + std::string(kRuleLength, '-') + '\n' + stackTrace);
}

}  // namespace VORN::Debugger
