/*
 * Turns the record of a level into JSON, back again, and into analytics parameters. All three go
 * through ForEachMember, so one list decides their names and order. ReportPending joins them at
 * start-up: it reads the stored record, logs it and clears the running flag.
 */
#include "state/boot/LevelFinishEvent.h"

#include <nlohmann/json.hpp>

#include "platform/device/Device.h"

namespace {

/// Calls `visit(name, field)` for each member, in the stored order.
template <class Event, class Visit>
void ForEachMember(Event& event, Visit visit) {
    visit("level_number", event.level_number);
    visit("level_name", event.level_name);
    visit("level_count", event.level_count);
    visit("level_diff", event.level_diff);
    visit("level_loop", event.level_loop);
    visit("level_random", event.level_random);
    visit("level_type", event.level_type);
    visit("result", event.result);
    visit("time", event.time);
    visit("progress", event.progress);
    visit("level_continue", event.level_continue);
}

}  // namespace

std::string LevelFinishEvent::ToJson() const {
    // The ordered type keeps the members in visiting order; the plain one would sort them by name.
    nlohmann::ordered_json json;
    ForEachMember(*this, [&](const char* name, const auto& field) { json[name] = field; });
    return json.dump();
}

std::optional<LevelFinishEvent> LevelFinishEvent::FromJson(const std::string& text) {
    try {
        const auto json = nlohmann::ordered_json::parse(text);
        LevelFinishEvent event;
        bool fits = true;
        ForEachMember(event, [&](const char* name, auto& field) {
            // A missing member throws here and one of the wrong type throws in get_to; both end in
            // the catch below. A 3.0 is refused as a float, and 5000000000 because the int read
            // from it no longer equals it.
            const nlohmann::ordered_json& value = json.at(name);
            // The library would cast any number to an int, however large.
            fits = fits && !value.is_number_float() && value == value.get_to(field);
        });
        return fits ? std::optional(event) : std::nullopt;
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

CollectAnalytics::Parameters LevelFinishEvent::ToParameters() const {
    CollectAnalytics::Parameters parameters;
    ForEachMember(*this, [&](const std::string& name, const auto& field) {
        // The event's parameter is called "continue", a C++ keyword that no field can be named
        // after.
        parameters.push_back({name == "level_continue" ? "continue" : name, field});
    });
    return parameters;
}

void LevelFinishEvent::ReportPending() {
    if (Prefs().GetInt(kRunningKey) != 1) return;
    if (const std::optional<LevelFinishEvent> event = FromJson(Prefs().GetString(kRecordKey))) {
        Log::Message("Send Game Close Level Event");
        CollectAnalytics::Instance()->LogEvent(kEventName, event->ToParameters(), true);
    }
    // Cleared even when the record could not be read, so that a broken one is not tried again at
    // every start.
    Prefs().SetInt(kRunningKey, 0);
}
