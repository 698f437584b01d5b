/*
 * Declares a console row that keeps its own copy of the message, trace and type, so that it can be
 * shown in full or counted later.
 */
#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "platform/ui/pointer/PointerHandler.h"

class Image;
class Label;

namespace VORN::Debugger {

class DebuggerPanel;

/// One message in the console's list. A tap shows it in full.
class DebuggerConsoleLogFab : public Component, public PointerHandler {
public:
    Handle<Label> titleText;
    Handle<Label> timestampText;
    Handle<Image> backgroundImage;

    LogType logType = LogType::Message;
    std::string logString;
    std::string stackTrace;
    // Set by DebuggerPanel when it makes the row and kept when the row is reused; a tap needs it.
    Handle<DebuggerPanel> debuggerPanel;

    void Initialize(const std::string& message, const std::string& trace, LogType type);
    void OnPointerClick(const PointerEvent&) override;

    DESCRIBE(DebuggerConsoleLogFab, FIELDS(titleText, timestampText, backgroundImage),
             STATE(logType, logString, stackTrace))
};

}  // namespace VORN::Debugger
