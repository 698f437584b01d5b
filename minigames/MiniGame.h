#pragma once

#include <array>
#include <string>

#include "state/database/Indices.h"
#include "state/database/Reward.h"
#include "state/database/Table.h"

class LoadingPanel;

namespace MiniGames {

/// What sets one mini-game apart outside its own field, and the rules that the three share: attempts, reward tables,
/// difficulty and pay. Progress is in the game's own measure: guards for the snake, percent for the others.
struct MiniGame {
    static constexpr int kTiers = 4;

    /// A MiniGameIndex.
    int index;
    /// Names the transition and begins the preference keys.
    const char* name;
    /// For analytics.
    const char* ident;
    int firstRewardTable;
    int topDifficulty;
    /// A gold pick-up pays `baseGold`, and one more for every `upgradesPerGold` permanent upgrades.
    int baseGold;
    int upgradesPerGold;
    std::array<float, kTiers> tiers;
    /// Up to this progress a game went badly.
    float badProgress;

    static const MiniGame& At(int index);
    /// Nothing when no game has that name.
    static const MiniGame* Named(std::string_view name);
    /// Sets the gold rows of all reward tables by the player's permanent upgrades.
    static void ScaleGoldRewards();

    int Attempts() const;
    /// Spends an attempt, without asking whether there is one, and starts the transition into the game.
    void Launch(LoadingPanel& loadingPanel) const;
    /// The chance in percent that a game which ended so offers a bonus attempt.
    float BonusAttemptChance(float progress) const;
    void GrantAttempt() const;

    const Table<Reward>& Rewards() const;
    void RotateRewards() const;
    int TiersReached(float progress) const;
    int GoldPerPickup() const;

    int Difficulty() const;
    /// One level up after a win and one down after a loss.
    void AdjustDifficulty(bool isWin) const;

    /// True the first time it is asked on this device.
    bool TakeFirstHelp() const;

private:
    std::string Key(const char* suffix) const { return std::string(name) + suffix; }
    int RewardTableIndex() const;
};

}  // namespace MiniGames
