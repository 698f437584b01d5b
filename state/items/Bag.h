#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Single.h"
#include "state/items/GameItem.h"
#include "state/items/Price.h"

/// The wallet and the items that are not worn. A change of currency redraws the counters on screen; nothing here saves.
class Bag : public Component, public Single<Bag> {
public:
    int gold = 0;
    int gem = 0;
    /// Each child is one item, in the bag's order.
    Handle<Node> bagContent;

    int Held(Price::Currency currency) const { return currency == Price::Currency::Gold ? gold : gem; }
    bool CanAfford(Price price) const { return Held(price.currency) >= price.amount; }
    /// Takes the price if the wallet holds it.
    [[nodiscard]] bool TrySpend(Price price);

    /// With the flag, a running level counts the amount as found on its road.
    void AddGold(int modificator, bool addInLevelGoldCollected = false);
    void AddGem(int modificator, bool addInLevelGemsCollected = false);
    /// These do not look at the balance.
    void RemoveGold(int modificator) { AddGold(-modificator); }
    void RemoveGem(int modificator) { AddGem(-modificator); }

    std::vector<GameItem*> Items() const;
    /// Puts a copy of the item last in the bag.
    GameItem& AddGameItem(const GameItem& item);
    GameItem& AddGameItem(const GameItem& item, int grade, int enchant);
    /// The gift of a uniformly drawn item, at its template's own grade or at the given one.
    GameItem& AddRandomEquipItem();
    GameItem& AddRandomEquipItemOfGrade(int grade);

    DESCRIBE(Bag, FIELDS(gold, gem, bagContent), METHODS(AddGold, AddGem, RemoveGold, RemoveGem))

private:
    void RedrawCounters();
};
