#pragma once

#include "platform/device/GameServices.h"

/// Game services on a device that has none.
class GameServicesStandIn : public GameServices {
public:
    void Activate(bool /*debugLog*/) override {}
    void SignIn(const std::function<void(SignInStatus)>& answer) override { answer(SignInStatus::Unavailable); }
    bool ShowAchievements() override { return false; }
    bool ShowLeaderboard() override { return false; }
};
