/*
 * Checks when the reminder schedule in notifications.json is written, replaced and emptied. Start
 * loads a scene with the engine and its database, and consent (GDPR) and the notification switch
 * are preferences set around it.
 */
#include "services/notifications/NotificationsEngine.h"
#include "tests/support/DeviceSceneFixture.h"
#include "tools/playtest/Json.h"

namespace {

using VORN::MobileNotifications::NotificationsEngine;

class NotificationsTest : public DeviceSceneFixture {
protected:
    void Start() {
        Load(R"(
VORN::MobileNotifications::NotificationsEngine: {bd: .}
VORN::MobileNotifications::MobileNotificationsBD:
  channels: [{channelName: Reminders}]
  notifications:
    - {createAfterNotificationsEngineInitialized: true, channel: REMINDERS, localizTitle: -1, localizText: 57,
       nowAddDays: 1, nowAddHours: 0.5}
    - {channel: Reminders, localizTitle: 57, localizText: 57}
)");
        RunFor(1.2f);
    }

    // A missing file reads as null, while a cancelled schedule is an empty array; the tests rely
    // on the difference.
    Json Schedule() { return Json::parse(device.files.Read("notifications.json").value_or("null")); }
};

TEST_F(NotificationsTest, EachStartWithConsentReplacesTheSchedule) {
    Start();
    EXPECT_TRUE(Schedule().is_null());

    Prefs().SetInt("GDPR", 1);
    Start();
    device.clock.Advance(600);
    Start();
    // Only the first notification is created at start, and the second start replaces its entry
    // instead of adding another.
    ASSERT_EQ(Schedule().size(), 1);
    const Json reminder = Schedule()[0];
    EXPECT_EQ(reminder["channel"], "reminders");
    // A title id of -1 gives the product's name.
    EXPECT_EQ(reminder["title"], Device::ProductName());
    EXPECT_EQ(reminder["text"], "Gold");
    // The last start is at 12:10 on 1 March, 600 seconds after noon; one day and half an hour
    // later is 12:40 on 2 March.
    EXPECT_EQ(reminder["fireTime"], "03/02/2027 12:40:00");
}

TEST_F(NotificationsTest, TheSwitchCancelsTheRemindersUntilItIsOnAgain) {
    Prefs().SetInt("GDPR", 1);
    Start();
    Prefs().SetInt("SYSTEM_NOTIFICATIONS", 0);
    NotificationsEngine::Instance()->ApplySetting();
    EXPECT_EQ(Schedule(), Json::array());
    Start();
    EXPECT_EQ(Schedule(), Json::array());

    Prefs().SetInt("SYSTEM_NOTIFICATIONS", 1);
    NotificationsEngine::Instance()->ApplySetting();
    EXPECT_EQ(Schedule().size(), 1);
}

}  // namespace
