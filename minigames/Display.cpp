/*
 * Builds the attempts text and fills reward rows for the mini-game panels.
 */
#include "minigames/Display.h"

#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "services/localization/Tr.h"

namespace MiniGames {

std::string AttemptsText(int attempts) {
    constexpr int kAttemptsText = 291;
    return fmt::format("{}: {}", TrUpper(kAttemptsText), attempts);
}

void ShowRewards(Node& rows, const Table<Reward>& rewards) {
    // The children set the count, so the table needs at least as many rewards as there are rows.
    for (int i = 0; i < rows.ChildCount(); ++i) {
        rows.Child(i).At<Image>("RewardIcon").sprite = rewards.at(i).GetRewardIcon();
        rows.Child(i).At<Label>("RewardCount").SetText(fmt::format("x{}", rewards.at(i).count));
    }
}

}  // namespace MiniGames
