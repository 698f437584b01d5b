#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "state/player/CustomGameData.h"

/// The text that start-up fetches: the accepted versions, "┐", then custom data.
/// `Google Play:1.4.2|1.4.3~Other Store:1.4.3┐name:value~name:value`
struct GameDataDocument {
    std::vector<std::string> acceptedVersions;
    std::vector<CustomGameData> customData;

    /// Empty when the text breaks the format, as a captive portal's page does.
    static std::optional<GameDataDocument> Parse(std::string_view text);
    /// The piece of an entry between its first and second ":"; empty when it has no ":".
    static std::optional<std::string> ValueOf(std::string_view entry);

    bool Accepts(std::string_view version) const;
};
