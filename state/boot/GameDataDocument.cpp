/*
 * Cuts the start-up text from the outside in: sections, then entries, then values. Parse gives a
 * whole document or none, and Accepts then searches the versions it collected.
 */
#include "state/boot/GameDataDocument.h"

#include <algorithm>

#include "platform/core/Strings.h"

namespace {

constexpr std::string_view kSectionSeparator = "┐";
constexpr std::string_view kEntrySeparator = "~";
constexpr std::string_view kValueSeparator = ":";
constexpr std::string_view kVersionSeparator = "|";
constexpr std::string_view kOurStore = "Google Play";

}  // namespace

std::optional<GameDataDocument> GameDataDocument::Parse(std::string_view text) {
    const std::vector<std::string_view> sections = Split(text, kSectionSeparator);
    // Sections past the second are ignored.
    if (sections.size() < 2) return std::nullopt;

    GameDataDocument document;
    for (const std::string_view entry : Split(sections[0], kEntrySeparator)) {
        // Other stores' entries are skipped before they are read, so a malformed one among them
        // does not reject the document.
        if (entry.find(kOurStore) == entry.npos) continue;
        const std::optional<std::string> versions = ValueOf(entry);
        if (!versions) return std::nullopt;
        const std::vector<std::string_view> pieces = Split(*versions, kVersionSeparator);
        // The pieces are views into `versions`, which ends with this pass, so they are copied into
        // strings. A later matching entry replaces the list.
        document.acceptedVersions.assign(pieces.begin(), pieces.end());
    }
    for (const std::string_view entry : Split(sections[1], kEntrySeparator)) {
        const std::optional<std::string> value = ValueOf(entry);
        if (!value) return std::nullopt;
        // For `a:b:c` the name is `a` and the value `b`; the rest is dropped.
        document.customData.push_back({std::string(entry.substr(0, entry.find(kValueSeparator))), *value});
    }
    return document;
}

std::optional<std::string> GameDataDocument::ValueOf(std::string_view entry) {
    const std::vector<std::string_view> pieces = Split(entry, kValueSeparator);
    if (pieces.size() < 2) return std::nullopt;
    return std::string(pieces[1]);
}

bool GameDataDocument::Accepts(std::string_view version) const {
    // Whole texts are compared, with no ordering: a list of 1.4.2 and 1.4.3 does not accept 1.4.4.
    return std::ranges::find(acceptedVersions, version) != acceptedVersions.end();
}
