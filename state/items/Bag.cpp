/*
 * Changes the player's gold, gems and items and keeps the visible counters in step. Currency
 * changes go through the add methods, which also feed the running level's tally on request and
 * then redraw. Items are child nodes of bagContent, so adding one means copying a node there.
 */
#include "state/items/Bag.h"

#include "hub/HubUI.h"
#include "level/GameLevel.h"
#include "level/screen/GameUI.h"
#include "state/database/BD.h"
#include "state/player/Provider.h"

REGISTER(Bag)

namespace {

// Null when there is no provider or no level is shown, so callers must test the result.
GameLevel* ShownLevel() {
    const Provider* provider = Provider::InstanceIfAny();
    return provider && provider->IsLevelShown() ? provider->gameLevel.Get() : nullptr;
}

}  // namespace

// Checks before taking anything, so a refused purchase leaves the bag as it was. Any currency
// other than gold is paid in gems.
bool Bag::TrySpend(Price price) {
    if (!CanAfford(price)) return false;
    if (price.currency == Price::Currency::Gold) {
        RemoveGold(price.amount);
    } else {
        RemoveGem(price.amount);
    }
    return true;
}

void Bag::AddGold(int modificator, bool addInLevelGoldCollected) {
    gold = SaturatingAdd(gold, modificator);
    // The tally receives the full amount even when the purse itself has reached its ceiling.
    if (GameLevel* level = ShownLevel(); level && addInLevelGoldCollected) level->goldCollected += modificator;
    RedrawCounters();
}

void Bag::AddGem(int modificator, bool addInLevelGemsCollected) {
    gem = SaturatingAdd(gem, modificator);
    if (GameLevel* level = ShownLevel(); level && addInLevelGemsCollected) level->gemsCollected += modificator;
    RedrawCounters();
}

// Builds a new list on each call. The pointers refer to components on the child nodes and are
// valid only while those nodes exist.
std::vector<GameItem*> Bag::Items() const {
    std::vector<GameItem*> items;
    for (const Node* child : bagContent->Children()) items.push_back(&child->Require<GameItem>());
    return items;
}

GameItem& Bag::AddGameItem(const GameItem& item) {
    return item.node->Copy(*bagContent).Require<GameItem>();
}

GameItem& Bag::AddGameItem(const GameItem& item, int grade, int enchant) {
    // Grade and enchant are set on the copy, so the source item keeps its own.
    GameItem& copy = AddGameItem(item);
    copy.gradeLevel = grade;
    copy.enchantLevel = enchant;
    return copy;
}

GameItem& Bag::AddRandomEquipItem() {
    return AddGameItem(BD::Instance()->RandomItem());
}

GameItem& Bag::AddRandomEquipItemOfGrade(int grade) {
    GameItem& item = AddRandomEquipItem();
    item.gradeLevel = grade;
    return item;
}

void Bag::RedrawCounters() {
    // The hub can exist while hidden, so its active state is tested as well.
    if (HubUI* hub = HubUI::InstanceIfAny(); hub && hub->node->IsActiveSelf()) hub->UpdateStatsPanel();

    // A shown level implies that the provider exists, so Instance() needs no test here.
    if (ShownLevel()) Provider::Instance()->gameUI->UpdateCurrency();
}
