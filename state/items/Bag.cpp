#include "state/items/Bag.h"

#include "hub/HubUI.h"
#include "state/database/BD.h"
#include "state/player/Provider.h"

REGISTER(Bag)

bool Bag::TrySpend(Price price) {
    if (!CanAfford(price)) return false;
    if (price.currency == Price::Currency::Gold) {
        RemoveGold(price.amount);
    } else {
        RemoveGem(price.amount);
    }
    return true;
}

void Bag::AddGold(int modificator, [[maybe_unused]] bool addInLevelGoldCollected) {
    gold = SaturatingAdd(gold, modificator);
    // PENDING: GameLevel::goldCollected += modificator when the flag is set and Provider::IsLevelShown()
    RedrawCounters();
}

void Bag::AddGem(int modificator, [[maybe_unused]] bool addInLevelGemsCollected) {
    gem = SaturatingAdd(gem, modificator);
    // PENDING: GameLevel::gemsCollected += modificator when the flag is set and Provider::IsLevelShown()
    RedrawCounters();
}

std::vector<GameItem*> Bag::Items() const {
    std::vector<GameItem*> items;
    for (const Node* child : bagContent->Children()) items.push_back(&child->Require<GameItem>());
    return items;
}

GameItem& Bag::AddGameItem(const GameItem& item) {
    return item.node->Copy(*bagContent).Require<GameItem>();
}

GameItem& Bag::AddGameItem(const GameItem& item, int grade, int enchant) {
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
    if (HubUI* hub = HubUI::InstanceIfAny(); hub && hub->node->IsActiveSelf()) hub->UpdateStatsPanel();

    // PENDING: GameUI::UpdateCurrency() when Provider::IsLevelShown()
}
