#pragma once

#include <string>

#include "platform/data/Describe.h"
#include "platform/device/DateTime.h"
#include "services/localization/TextId.h"

namespace VORN::MobileNotifications {

/// A reminder, timed from the moment it is scheduled.
struct MobileNotification {
    std::string ident;
    bool createAfterNotificationsEngineInitialized = false;
    std::string channel;
    /// With -1 the title is the game's name.
    TextId localizTitle;
    TextId localizText;
    double nowAddDays = 0;
    double nowAddHours = 0;
    double nowAddMinutes = 0;

    std::string GetTitle() const;
    std::string GetText() const;
    DateTime CreateDateTimeForAutoInitialize() const;

    DESCRIBE(MobileNotification, FIELDS(ident, createAfterNotificationsEngineInitialized, channel, localizTitle,
                                        localizText, nowAddDays, nowAddHours, nowAddMinutes))
};

}  // namespace VORN::MobileNotifications
