/*
 * Answers the notification interface without a system behind it: permission is granted as soon as
 * it is asked for, and reminders go to a file through the borrowed Files, which must outlive this
 * object.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/device/NotificationService.h"

class Files;

/// Keeps the schedule of reminders in notifications.json, and shows none of them.
class NotificationsStandIn : public NotificationService {
public:
    explicit NotificationsStandIn(Files& files) : _files(files) {}

    void Initialize() override {}
    void RequestPermission() override { _permission = Permission::Allowed; }
    Permission GetPermission() const override { return _permission; }

    void RegisterChannel(const NotificationChannel& channel) override;
    void Schedule(const LocalNotification& notification, const std::string& channelId) override;
    void CancelAllScheduled() override;
    void CancelAllShown() override {}

private:
    void Store(const std::string& schedule);

    Files& _files;
    std::vector<std::string> _channelIds;
    // Not written to the file, so each new object starts from NotRequested again.
    Permission _permission = Permission::NotRequested;
};
