/*
 * Sends the player from the advice to the upgrades or the guards, then hides the advice and
 * reports the way out; CanShow keeps it to players with fewer than 100 upgrades.
 */
#include "hub/notices/HubAdviceAfterLevelLose.h"

#include "hub/HubUI.h"
#include "hub/guards/HubGuardsWindow.h"
#include "services/analytics/CollectAnalytics.h"
#include "state/player/Provider.h"

REGISTER(HubAdviceAfterLevelLose)

namespace {

constexpr int kUpgradesOfAVeteran = 100;

}  // namespace

bool HubAdviceAfterLevelLose::CanShow() const {
    return Provider::Instance()->GetTotalStaticParamUpgradesCount() < kUpgradesOfAVeteran;
}

void HubAdviceAfterLevelLose::OpenUpgrades() {
    HubUI::Instance()->ShowPanel("UPGRADE");
    Close("to_upgrades");
}

void HubAdviceAfterLevelLose::OpenGuards() {
    HubGuardsWindow& guards = *HubUI::Instance()->guardsPanel;
    guards.ShowWindow();
    guards.upgradeClickHelper->SetActive(true);
    Close("to_guards");
}

// The two openers and ClickClose all end here, so one event tells them apart by its action value.
void HubAdviceAfterLevelLose::Close(const char* action) {
    node->SetActive(false);
    CollectAnalytics::Instance()->LogEvent("level_lose_advice_panel", "action", action);
}
