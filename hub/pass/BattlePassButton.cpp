/*
 * Passes a click to the pass panel together with the button's parent, whose place among its
 * siblings gives the row.
 */
#include "hub/pass/BattlePassButton.h"

#include "hub/pass/HubProgressPanel.h"

REGISTER(BattlePassButton)

void BattlePassButton::Click() {
    HubProgressPanel& panel = *HubProgressPanel::Instance();
    if (isPremiumButton) {
        panel.GetPremiumReward(*node->Parent());
    } else {
        panel.GetRegularReward(*node->Parent());
    }
}
