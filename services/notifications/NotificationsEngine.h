#pragma once

#include <string>

#include "platform/device/DateTime.h"
#include "platform/scene/Component.h"
#include "platform/scene/Single.h"

namespace VORN::MobileNotifications {

class MobileNotificationsBD;

/// Schedules the reminders afresh at every start that has the player's consent.
class NotificationsEngine : public Component, public Single<NotificationsEngine, WhenMissing::Silent> {
public:
    bool InitializeOnStart = true;
    Handle<MobileNotificationsBD> bd;

    /// Replaces the schedule a moment later; with the notifications switch off it stays empty.
    void InitializeMobileNotifications();
    /// Call after storing the notifications switch: cancels the reminders or schedules them again.
    void ApplySetting();

    void ClearAllNotifications() { ClearAndroidNotifications(); }
    void ClearAndroidNotifications();
    void CreateNotificationChannel(const std::string& channelName);
    void CreateNotification(const std::string& channel, const std::string& title, const std::string& text,
                            DateTime showDateTime);

    DESCRIBE(NotificationsEngine, FIELDS(InitializeOnStart, bd),
             METHODS(InitializeMobileNotifications, ApplySetting, ClearAllNotifications))

private:
    void OnStart() override;

    Routine InitializeSoon();
    Routine AskPermission();
};

}  // namespace VORN::MobileNotifications
