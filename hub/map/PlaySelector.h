#pragma once

#include "platform/scene/Component.h"

class PreStartScreen;

/// The choice between the campaign and the mini-games.
class PlaySelector : public Component {
public:
    Handle<PreStartScreen> preStartScreen;
    // PENDING: HubMiniGamesManager: the authored field hubMiniGamesManager

    void ShowScreen();
    void UpdateScreen();
    void HideScreen();
    void ClickToMainStory();

    DESCRIBE(PlaySelector, FIELDS(preStartScreen), METHODS(UpdateScreen, HideScreen, ClickToMainStory))
};
