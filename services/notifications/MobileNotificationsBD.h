/*
 * Plain data that NotificationsEngine reads each time it schedules reminders.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "services/notifications/MobileNotification.h"

namespace VORN::MobileNotifications {

struct MobileNotificationChannel {
    // Shown as it is; its lower-case form becomes the channel's id.
    std::string channelName;

    DESCRIBE(MobileNotificationChannel, FIELDS(channelName))
};

/// The authored channels and reminders.
class MobileNotificationsBD : public Component {
public:
    std::vector<MobileNotificationChannel> channels;
    // ApplySetting schedules only those with createAfterNotificationsEngineInitialized set.
    std::vector<MobileNotification> notifications;

    DESCRIBE(MobileNotificationsBD, FIELDS(channels, notifications))
};

}  // namespace VORN::MobileNotifications
