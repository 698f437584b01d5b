#pragma once

#include <string>

#include "platform/device/DateTime.h"

/// A group of notifications that the player can mute as one.
struct NotificationChannel {
    enum class Importance { None = 0, Low = 2, Default = 3, High = 4 };

    std::string id;
    std::string name;
    std::string description;
    Importance importance = Importance::None;
};

struct LocalNotification {
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    /// In the device's zone.
    DateTime fireTime;
    int badgeNumber = 0;
    /// Goes away when tapped.
    bool autoCancel = false;
};

/// Reminders that the device shows while the game is closed.
class NotificationService {
public:
    enum class Permission { NotRequested, Pending, Allowed, Denied };

    virtual ~NotificationService() = default;

    virtual void Initialize() = 0;
    virtual void RequestPermission() = 0;
    virtual Permission GetPermission() const = 0;

    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    virtual void Schedule(const LocalNotification& notification, const std::string& channelId) = 0;
    virtual void CancelAllScheduled() = 0;
    virtual void CancelAllShown() = 0;
};
