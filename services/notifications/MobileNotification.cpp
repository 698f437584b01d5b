/*
 * Works out what a reminder says and when it fires.
 */
#include "services/notifications/MobileNotification.h"

#include "platform/device/Device.h"
#include "services/localization/Tr.h"

namespace VORN::MobileNotifications {

std::string MobileNotification::GetTitle() const {
    return localizTitle.IsEmpty() ? Device::ProductName() : Tr(localizTitle);
}

std::string MobileNotification::GetText() const {
    return localizText.IsEmpty() ? "- NEED SET LOCALIZ TEXT ID -" : Tr(localizText);
}

DateTime MobileNotification::CreateDateTimeForAutoInitialize() const {
    // The offset is in seconds: 1 day, 2 hours and 30 minutes give (26 * 60 + 30) * 60 = 95400.
    // Fractions count too.
    return Device::Current().clock.LocalNow() + ((nowAddDays * 24 + nowAddHours) * 60 + nowAddMinutes) * 60;
}

}  // namespace VORN::MobileNotifications
