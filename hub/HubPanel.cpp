/*
 * Switches the hub's two menus and its counters according to each panel's own settings, one set
 * for showing and one for hiding. Showing also fetches the shared state that subclasses use.
 */
#include "hub/HubPanel.h"

#include "hub/HubUI.h"
#include "state/database/BD.h"
#include "state/items/Bag.h"
#include "state/player/Provider.h"

REGISTER(HubPanel)

namespace {

void Apply(HubPanel::Action mainMenu, HubPanel::Action miniMenu, HubPanel::Action statsPanel) {
    const HubUI& hub = *HubUI::Instance();
    hub.mainMenu->SetActive(mainMenu == HubPanel::Action::Show);
    hub.miniMenu->SetActive(miniMenu == HubPanel::Action::Show);
    hub.statsPanel->SetActive(statsPanel == HubPanel::Action::Show);
}

}  // namespace

void HubPanel::TakeReferences() {
    provider = Provider::Instance();
    bag = Bag::Instance();
    bd = BD::Instance();
}

void HubPanel::ShowPanel() {
    TakeReferences();
    Apply(mainMenuActionAfterShow, miniMenuActionAfterShow, statsPanelActionAfterShow);
}

void HubPanel::HidePanel() {
    Apply(mainMenuActionAfterHide, miniMenuActionAfterHide, statsPanelActionAfterHide);
    // A panel that is already closed stops here. This is why a subclass must call the base before
    // switching off its node: otherwise its pop-ups would stay open.
    if (!node->IsActiveSelf()) return;
    for (Node* popUp : popUps) popUp->SetActive(false);
    HubUI::Instance()->UpdateHubIndicators();
}
