/*
 * Rebuilds the device's notification schedule from the data in bd. OnStart, given consent, starts
 * a short wait that ends in ApplySetting, which clears everything and, if the setting is on,
 * registers channels, schedules reminders and asks for permission. Clearing first means that
 * repeated calls do not pile up reminders.
 */
#include "services/notifications/NotificationsEngine.h"

#include "platform/device/Device.h"
#include "platform/device/NotificationService.h"
#include "platform/ui/text/Unicode.h"
#include "services/notifications/MobileNotificationsBD.h"
#include "state/boot/StartScene.h"
#include "state/shared/Settings.h"

namespace VORN::MobileNotifications {

REGISTER(NotificationsEngine)

namespace {

constexpr float kInitializeDelay = 1;
constexpr const char* kIcon = "main_large";
constexpr int kBadgeNumber = 100;

// The device must have a notification service, as the pointer is not tested.
NotificationService& Service() {
    return *Device::Current().notifications;
}

}  // namespace

void NotificationsEngine::InitializeMobileNotifications() {
    Run(InitializeSoon());
}

void NotificationsEngine::ApplySetting() {
    ClearAllNotifications();
    // Returning after the clearing is what leaves the schedule empty when the setting is off.
    if (!Settings::IsOn(Setting::Notifications)) return;

    // From here on bd must be set.
    for (const MobileNotificationChannel& channel : bd->channels) CreateNotificationChannel(channel.channelName);
    for (const MobileNotification& reminder : bd->notifications) {
        if (!reminder.createAfterNotificationsEngineInitialized) continue;
        CreateNotification(reminder.channel, reminder.GetTitle(), reminder.GetText(),
                           reminder.CreateDateTimeForAutoInitialize());
    }
    Service().Initialize();
    Run(AskPermission());
}

void NotificationsEngine::ClearAndroidNotifications() {
    Service().CancelAllScheduled();
    Service().CancelAllShown();
}

void NotificationsEngine::CreateNotificationChannel(const std::string& channelName) {
    // The id is the lower-case name. CreateNotification lowers its channel in the same way, so
    // "Daily" and "daily" reach the same channel.
    Service().RegisterChannel({.id = Unicode::ToLower(channelName),
                               .name = channelName,
                               .description = "Remember notifications",
                               .importance = NotificationChannel::Importance::High});
}

void NotificationsEngine::CreateNotification(const std::string& channel, const std::string& title,
                                             const std::string& text, DateTime showDateTime) {
    Service().Schedule({.title = title,
                        .text = text,
                        .smallIcon = kIcon,
                        .largeIcon = kIcon,
                        .fireTime = showDateTime,
                        .badgeNumber = kBadgeNumber,
                        .autoCancel = true},
                       Unicode::ToLower(channel));
}

void NotificationsEngine::OnStart() {
    // Without a stored consent of 1 nothing is scheduled or cleared at the start.
    if (InitializeOnStart && Prefs().GetInt(StartScene::kConsentKey) == 1) InitializeMobileNotifications();
}

Routine NotificationsEngine::InitializeSoon() {
    co_await Wait(kInitializeDelay);
    // The setting is read after the wait, so a change made in the meantime counts.
    ApplySetting();
}

// Runs as a routine of its own, so ApplySetting returns without waiting for the player's answer.
// It looks once a frame until the permission is no longer pending; the result does not alter the
// schedule.
Routine NotificationsEngine::AskPermission() {
    Service().RequestPermission();
    while (Service().GetPermission() == NotificationService::Permission::Pending) co_await NextFrame();
}

}  // namespace VORN::MobileNotifications
