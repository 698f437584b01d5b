/*
 * Keeps reminders in a JSON file rather than handing them to a system. Scheduling reads the whole
 * array, appends one object and replaces the file, so the schedule lives there, while the channel
 * ids live in memory. A channel must therefore be registered on this object before anything is
 * scheduled on it.
 */
#include "platform/standins/NotificationsStandIn.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/device/Files.h"

namespace {

using Json = nlohmann::ordered_json;

const std::string kFile = "notifications.json";

}  // namespace

void NotificationsStandIn::RegisterChannel(const NotificationChannel& channel) {
    if (std::ranges::count(_channelIds, channel.id) == 0) _channelIds.push_back(channel.id);
}

void NotificationsStandIn::Schedule(const LocalNotification& notification, const std::string& channelId) {
    if (std::ranges::count(_channelIds, channelId) == 0) {
        Log::Error("There is no notification channel '{}'", channelId);
        return;
    }
    // With exceptions off, text that does not parse gives a discarded value, which is not an
    // array, so the schedule starts afresh instead of throwing.
    Json schedule = Json::parse(_files.Read(kFile).value_or(""), nullptr, false);
    if (!schedule.is_array()) schedule = Json::array();
    schedule.push_back({{"channel", channelId},
                        {"title", notification.title},
                        {"text", notification.text},
                        {"fireTime", notification.fireTime.ToString()},
                        {"smallIcon", notification.smallIcon},
                        {"largeIcon", notification.largeIcon},
                        {"badgeNumber", notification.badgeNumber},
                        {"autoCancel", notification.autoCancel}});
    // Bytes that are not valid UTF-8 are replaced, where the default handler would make dump
    // throw.
    Store(schedule.dump(2, ' ', false, Json::error_handler_t::replace));
}

void NotificationsStandIn::CancelAllScheduled() {
    Store("[]");
}

void NotificationsStandIn::Store(const std::string& schedule) {
    if (!_files.Replace(kFile, schedule + '\n')) Log::Warning("Cannot write {}: {}", kFile, _files.LastError());
}
