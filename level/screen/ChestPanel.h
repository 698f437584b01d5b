#pragma once

#include "level/screen/TimeFreeze.h"
#include "platform/scene/Component.h"

class Chest;
class GameItem;

/// The window of an opened chest: two rewards to choose from, and now and then a third choice.
class ChestPanel : public Component {
public:
    enum class Kind { Coins, Gold, Gems, Item };

    Handle<Chest> fromChest;
    Kind chestSlot1Reward = Kind::Coins;
    Kind chestSlot2Reward = Kind::Gold;
    int chestCoinsCount = 0;
    int chestGoldCount = 0;
    int chestGemCount = 0;
    Handle<GameItem> chestGameItem;

    void Open(Chest& chest);
    bool IsOpen() const { return node->IsActiveSelf(); }

    // Each of the choices counts only while the window offers it.
    void TakeOne(int index);
    void TakeBoth();
    void GiveToGuards();

    /// Hides it without paying and without giving the speed back.
    void Dismiss();

    DESCRIBE(ChestPanel, STATE(fromChest, chestSlot1Reward, chestSlot2Reward, chestCoinsCount, chestGoldCount,
                               chestGemCount, chestGameItem))

private:
    void DrawAmounts(int wave);
    void DrawSlots(int wave);
    void ShowSlot(Node& slot, Kind kind) const;
    void ShowOffers();
    bool Offers(std::string_view button) const { return IsOpen() && At(button).IsActiveSelf(); }
    void Take(Kind kind);
    void Pay(Kind kind);
    void Close();

    TimeFreeze _freeze;
};
