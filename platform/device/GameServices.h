#pragma once

#include <functional>

/// The player's account with the store: its achievements and leaderboards.
class GameServices {
public:
    enum class SignInStatus { Success, Canceled, Unavailable };

    virtual ~GameServices() = default;

    virtual void Activate(bool debugLog) = 0;
    virtual void SignIn(const std::function<void(SignInStatus)>& answer) = 0;
    /// Both are false when the screen cannot be opened.
    virtual bool ShowAchievements() = 0;
    virtual bool ShowLeaderboard() = 0;
};
