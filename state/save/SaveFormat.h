#pragma once

#include <string>
#include <vector>

#include "platform/device/DateTime.h"

/// The times that a save file records about the session that wrote it.
struct SavedSession {
    DateTime login;
    DateTime end;
};

/// The player's whole progress as the XML text of the save file, and back.
namespace SaveFormat {

inline constexpr const char* kFileName = "m.assets";

struct ReadResult {
    /// When false, nothing was applied.
    bool wellFormed = false;
    /// Why the text, or each skipped element, could not be applied.
    std::vector<std::string> faults;
};

std::string Write(SavedSession session);

/// Applies every element that can be applied to the game's objects.
ReadResult Read(const std::string& text, SavedSession& session);

}  // namespace SaveFormat
