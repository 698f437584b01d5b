/*
 * Gives the lifetime counters' idents as constants, so that callers share one spelling. The save
 * file stores a counter under its ident and looks it up by that text, so a changed text no longer
 * matches what was saved before.
 */
#pragma once

#include <array>

/// The idents of the lifetime counters: `statistics->AddStatisticData(Statistic::kTotalChests, 1)`.
namespace Statistic {

inline constexpr const char* kTotalSectors = "TotalSectors";
inline constexpr const char* kTotalKills = "TotalKills";
inline constexpr const char* kTotalChests = "TotalChests";
inline constexpr const char* kGiveGuardsTreasure = "GiveGuardsTreasure";
inline constexpr const char* kEquipItemBuyed = "EquipItemBuyed";
inline constexpr const char* kItemsSell = "ItemsSell";
inline constexpr const char* kItemsMined = "ItemsMined";
inline constexpr const char* kGoldMined = "GoldMined";
inline constexpr const char* kGemsMined = "GemsMined";
inline constexpr const char* kBuffsCount = "BuffsCount";
inline constexpr const char* kResearches = "Researches";
inline constexpr const char* kMiniGames = "MiniGames";

/// Guards hired, by GuardIndex.
inline constexpr std::array kGuardsHired = {"Swordsman", "Archer", "Barbarian", "Wizard"};

}  // namespace Statistic
