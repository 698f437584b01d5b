#pragma once

#include "platform/scene/Component.h"
#include "state/items/GameItem.h"

/// What the rate-for-gift quest and the rate prompt share: the way to the store, and the gift.
class RatingWindow : public Component {
public:
    /// A template of the database.
    Handle<GameItem> itemForReward;

    DESCRIBE(RatingWindow, STATE(itemForReward))

protected:
    /// What a window's preference holds once its gift is paid.
    static constexpr int kPaid = 2;

    RatingWindow() = default;

    static void OpenStorePage();
    /// Writes the gift's amounts into the tiles "Gold" and "Gems" under that node.
    static void ShowGiftAmounts(const Node& tiles);

    /// The window's children are its steps; this shows one alone.
    void ShowStep(Node& step);
    void ChooseItem();
    /// Shows the gift on that step, pays it, saves, and notes it in the preference.
    void PayGift(Node& rewardStep, const char* preferenceKey);
};
