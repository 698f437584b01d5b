/*
 * Leads from the hub to the campaign's map or the mini-games, whose data is refreshed before the
 * screen is shown.
 */
#pragma once

#include "platform/scene/Component.h"

class HubMiniGamesManager;
class PreStartScreen;

/// The choice between the campaign and the mini-games.
class PlaySelector : public Component {
public:
    Handle<PreStartScreen> preStartScreen;
    Handle<HubMiniGamesManager> hubMiniGamesManager;

    void ShowScreen();
    void UpdateScreen();
    void HideScreen();
    void ClickToMainStory();

    DESCRIBE(PlaySelector, FIELDS(preStartScreen, hubMiniGamesManager),
             METHODS(UpdateScreen, HideScreen, ClickToMainStory))
};
