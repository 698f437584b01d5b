#pragma once

#include <string>

#include "minigames/MiniGame.h"

class Node;

// What the launcher and the end panels show alike.
namespace MiniGames {

/// "ATTEMPTS: 2"
std::string AttemptsText(int attempts);

/// Fills the "RewardIcon" and "RewardCount" of each child of `rows` from the table.
void ShowRewards(Node& rows, const Table<Reward>& rewards);

}  // namespace MiniGames
