/*
 * Opens and closes the choice of what to play. HideScreen brings the hub's menus back, while
 * ClickToMainStory leaves them alone, because PreStartScreen restores them when it closes.
 */
#include "hub/map/PlaySelector.h"

#include "hub/HubScene.h"
#include "hub/HubUI.h"
#include "hub/map/PreStartScreen.h"
#include "minigames/HubMiniGamesManager.h"
#include "state/player/Provider.h"

REGISTER(PlaySelector)

void PlaySelector::ShowScreen() {
    UpdateScreen();
    node->SetActive(true);
}

void PlaySelector::UpdateScreen() {
    hubMiniGamesManager->UpdateData();
}

void PlaySelector::HideScreen() {
    HubUI::Instance()->SetMenusActive(true);
    node->SetActive(false);
}

void PlaySelector::ClickToMainStory() {
    Provider::Instance()->hubScene->ShowMap(true);
    preStartScreen->ShowScreen();
    node->SetActive(false);
}
