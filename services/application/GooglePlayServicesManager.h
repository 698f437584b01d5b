#pragma once

#include "platform/scene/Component.h"

/// Signs the player in to the game services and opens their screens.
class GooglePlayServicesManager : public Component {
public:
    bool autoInitialize = true;

    void Initialize();
    /// Both tell the player when the screen is not to be had.
    void ShowAchievementsUiPanel();
    void ShowLeaderboardUiPanel();

    DESCRIBE(GooglePlayServicesManager, FIELDS(autoInitialize),
             METHODS(Initialize, ShowAchievementsUiPanel, ShowLeaderboardUiPanel))

private:
    void OnStart() override;
};
