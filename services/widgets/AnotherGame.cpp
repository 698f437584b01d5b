/*
 * Opens the link to another game and then logs the jump; when the link is empty, the node switches
 * itself off at start.
 */
#include "services/widgets/AnotherGame.h"

#include "platform/device/Device.h"
#include "services/analytics/CollectAnalytics.h"

REGISTER(AnotherGame)

void AnotherGame::GoToAnotherGame() {
    Device::Current().host.OpenUrl(androidLink);
    CollectAnalytics::Instance()->LogEvent("Go To Another Game Google", "Game", GameName);
}

void AnotherGame::OnStart() {
    if (androidLink.empty()) node->SetActive(false);
}
