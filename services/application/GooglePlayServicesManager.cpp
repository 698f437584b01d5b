/*
 * Forwards sign-in and screen requests to the device's game services; with autoInitialize set,
 * OnStart begins the sign-in by itself.
 */
#include "services/application/GooglePlayServicesManager.h"

#include "platform/device/Device.h"
#include "platform/device/GameServices.h"
#include "services/localization/Tr.h"
#include "services/widgets/SystemNotifications.h"

REGISTER(GooglePlayServicesManager)

namespace {

GameServices& Service() {
    return *Device::Current().gameServices;
}

void SayUnavailable() {
    VORN::SystemNotifications::Instance()->ShowNotification(Tr("game_services.unavailable"));
}

}  // namespace

void GooglePlayServicesManager::Initialize() {
    Service().Activate(/*debugLog=*/true);
    // The result comes through the callback and is only logged, so nothing here waits for it.
    Service().SignIn(
        [](GameServices::SignInStatus status) { Log::Message("[GPS] Authenticate Result: {}", NameOf(status)); });
}

void GooglePlayServicesManager::ShowAchievementsUiPanel() {
    // A false return means the screen did not open, and a notification tells the player so.
    if (!Service().ShowAchievements()) SayUnavailable();
}

void GooglePlayServicesManager::ShowLeaderboardUiPanel() {
    if (!Service().ShowLeaderboard()) SayUnavailable();
}

void GooglePlayServicesManager::OnStart() {
    if (autoInitialize) Initialize();
}
