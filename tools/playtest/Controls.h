#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/scene/Node.h"
#include "tools/playtest/Json.h"

class Playtest;

/// What using the node calls; nothing when it is no control, or one that is disabled.
std::optional<std::vector<std::string>> CallsOfControl(const Node& node);

/// What a finger can reach now, scrolling allowed: [{"path", "rect", "calls"}].
Json ListControls();

/// `wanted` is "Class.Method", "Class.Method(arguments)" or the end of a path.
bool CanReachControl(const std::string& wanted);
/// Scrolls to the first such control and taps it.
void PressControl(Playtest& game, const std::string& wanted);
/// The same for this very node; false when a finger cannot reach it.
bool TryPressControl(Playtest& game, const Node& node);
/// The same by position in ListControls, which tells apart controls that share a path.
void PressControlAt(Playtest& game, size_t index);
