/*
 * Keeps the names of used events in one preference as JSON, read by Load and rewritten in full by
 * each successful Add.
 */
#include "services/analytics/UsedEventsList.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "platform/device/Device.h"

namespace {

using Json = nlohmann::json;

constexpr const char* kPreference = "USED_EVENTS";
constexpr const char* kNames = "EventsName";

}  // namespace

UsedEventsList UsedEventsList::Load() {
    // Malformed text, a missing key and a wrong type all throw kinds of Json::exception, so they
    // end in the empty list.
    try {
        return {Json::parse(Prefs().GetString(kPreference)).at(kNames).get<std::vector<std::string>>()};
    } catch (const Json::exception&) {
        return {};
    }
}

bool UsedEventsList::Add(const std::string& eventName) {
    if (std::ranges::count(EventsName, eventName) > 0) return false;
    EventsName.push_back(eventName);
    Prefs().SetString(kPreference, Json{{kNames, EventsName}}.dump());
    return true;
}
