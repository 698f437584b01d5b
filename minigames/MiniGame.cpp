/*
 * Holds the fixed table of the three mini-games and the rules that they share. The entries are
 * constant; what changes lives in the preferences under keys that begin with the game's name, in
 * the Provider's attempt timers and in the reward tables of BD. Launch spends an attempt by moving
 * a timer and GrantAttempt moves it back. Rewards, RotateRewards, Difficulty and AdjustDifficulty
 * read stored numbers through a clamp, so a stored value out of range can't index past a table.
 */
#include "minigames/MiniGame.h"

#include <algorithm>

#include "platform/device/Device.h"
#include "services/analytics/CollectAnalytics.h"
#include "state/boot/LoadingPanel.h"
#include "state/database/BD.h"
#include "state/player/GameStatistics.h"
#include "state/player/Provider.h"
#include "state/save/SaveGame.h"

namespace MiniGames {
namespace {

// At looks games up by position, so each entry must stand at the place that its index names. The
// names also begin the preference keys: renaming one loses that game's stored rewards, difficulty
// and help flag.
constexpr std::array<MiniGame, MiniGameIndex::Count> kGames = {{
    {.index = MiniGameIndex::Snake,
     .name = "SNAKE",
     .ident = "snake",
     .firstRewardTable = 0,
     .topDifficulty = 1,
     .baseGold = 10,
     .upgradesPerGold = 4,
     .tiers = {1, 5, 10, 15},
     .badProgress = 4},
    {.index = MiniGameIndex::Rider,
     .name = "RIDER",
     .ident = "rider",
     .firstRewardTable = 1,
     .topDifficulty = 2,
     .baseGold = 15,
     .upgradesPerGold = 2,
     .tiers = {25, 50, 75, 100},
     .badProgress = 35},
    {.index = MiniGameIndex::Sentry,
     .name = "SENTRY",
     .ident = "sentry",
     .firstRewardTable = 2,
     .topDifficulty = 2,
     .baseGold = 20,
     .upgradesPerGold = 3,
     .tiers = {10, 35, 70, 100},
     .badProgress = 30},
}};

// Must match the number of mini-game reward tables in BD, since both the scaling loop and the
// rotation run up to it.
constexpr int kRewardTables = 4;
constexpr float kBonusChanceWithOneAttempt = 12;
constexpr float kBonusChanceWithNone = 22;
constexpr float kBonusChanceAfterBadGame = 35;

constexpr const char* kRewardsKey = "_REWARDS";
constexpr const char* kDifficultyKey = "_DIFFICULT";
constexpr const char* kHelpKey = "_TUTORIAL";

int Upgrades() {
    return Provider::Instance()->GetTotalStaticParamUpgradesCount();
}

// Row 2 with 10 upgrades gives 200 + 600 + 14 * 10 = 940. Later rows gain more from each upgrade.
int GoldOfRow(int row, int upgrades) {
    return 200 + 300 * row + (10 + 2 * row) * upgrades;
}

}  // namespace

const MiniGame& MiniGame::At(int index) {
    return kGames.at(index);
}

// The pointer leads into the constant table, so it stays valid and must not be deleted.
const MiniGame* MiniGame::Named(std::string_view name) {
    const auto found = std::ranges::find_if(kGames, [&](const MiniGame& game) { return game.name == name; });
    return found == kGames.end() ? nullptr : &*found;
}

// Counts are set from the formula and not multiplied, so repeated calls don't add up. Rows of
// other types are left as they are.
void MiniGame::ScaleGoldRewards() {
    const int upgrades = Upgrades();
    for (int table = 0; table < kRewardTables; ++table) {
        Table<Reward>& rewards = BD::Instance()->MiniGameRewards(table);
        for (int row = 0; row < rewards.Count(); ++row) {
            if (rewards[row].type == Reward::Type::Gold) rewards[row].count = GoldOfRow(row, upgrades);
        }
    }
}

int MiniGame::Attempts() const {
    return Provider::Instance()->GetAttemptCount(index);
}

void MiniGame::Launch(LoadingPanel& loadingPanel) const {
    GameStatistics::Instance()->AddStatisticData(Statistic::kMiniGames, 1);
    // Moving the timer on by one attempt's worth of seconds is what spends the attempt. It comes
    // before the save, so that the save is taken with the attempt already spent.
    Provider::Instance()->AttemptTimer(index) += Provider::kAttemptSeconds;
    SaveGame::Instance()->SAVE();
    loadingPanel.StartTransitionToMiniGame(name);

    CollectAnalytics& analytics = *CollectAnalytics::Instance();
    analytics.LogEvent("start_mini_game", "ident", ident);
    analytics.LogUserCustomAttribute("Played Mini Games", 1, CollectAnalytics::AttributeType::CounterInt);
}

// With no attempts left, a snake game that ended at 4 has a chance of 35 and one that ended at 5 a
// chance of 22. One attempt left gives 12, and two or more give none.
float MiniGame::BonusAttemptChance(float progress) const {
    switch (Attempts()) {
        case 0: return progress <= badProgress ? kBonusChanceAfterBadGame : kBonusChanceWithNone;
        case 1: return kBonusChanceWithOneAttempt;
        default: return 0;
    }
}

// Takes back exactly what Launch added. It doesn't save; that is left to the caller.
void MiniGame::GrantAttempt() const {
    Provider::Instance()->AttemptTimer(index) -= Provider::kAttemptSeconds;
}

int MiniGame::RewardTableIndex() const {
    return std::clamp(Prefs().GetInt(Key(kRewardsKey), firstRewardTable), 0, kRewardTables - 1);
}

const Table<Reward>& MiniGame::Rewards() const {
    return BD::Instance()->MiniGameRewards(RewardTableIndex());
}

// Steps to the next table and wraps round: a snake player goes from 0 to 1, 2, 3 and back to 0.
// Until the first call the game uses its firstRewardTable.
void MiniGame::RotateRewards() const {
    Prefs().SetInt(Key(kRewardsKey), (RewardTableIndex() + 1) % kRewardTables);
}

// A tier counts once progress equals it: 10 in the snake reaches 1, 5 and 10, so three tiers,
// while 9 reaches two.
int MiniGame::TiersReached(float progress) const {
    return static_cast<int>(std::ranges::count_if(tiers, [&](float tier) { return progress >= tier; }));
}

// The division is whole: a rider with 7 upgrades gets 15 + 7 / 2 = 18. upgradesPerGold must not be
// zero.
int MiniGame::GoldPerPickup() const {
    return baseGold + Upgrades() / upgradesPerGold;
}

int MiniGame::Difficulty() const {
    return std::clamp(Prefs().GetInt(Key(kDifficultyKey)), 0, topDifficulty);
}

// Stays within 0 and topDifficulty: a rider at 2 remains there after a win and falls to 1 after a
// loss.
void MiniGame::AdjustDifficulty(bool isWin) const {
    Prefs().SetInt(Key(kDifficultyKey), std::clamp(Difficulty() + (isWin ? 1 : -1), 0, topDifficulty));
}

// Asking uses up the answer, so call it only when the help will really be shown.
bool MiniGame::TakeFirstHelp() const {
    if (Prefs().GetInt(Key(kHelpKey)) != 0) return false;
    Prefs().SetInt(Key(kHelpKey), 1);
    return true;
}

}  // namespace MiniGames
