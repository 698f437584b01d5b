/*
 * Derives an item's texts and prices from the row of its current grade and its enchant level.
 * Limits and the sell bonus come from the database, and the balance from the bag, so both must
 * exist before these are asked.
 */
#include "state/items/GameItem.h"

#include "services/localization/Tr.h"
#include "state/database/BD.h"
#include "state/items/Bag.h"
#include "state/numbers/NumberText.h"

REGISTER(GameItem)

namespace {

constexpr int kTraderPercent = 25;

int SellPrice(int price) {
    // With the perk, 30 sells for 30 + 7 = 37, as the bonus loses its fraction.
    return BD::Instance()->PerkIsCompleted(PerkIndex::Trader) ? price + WholePercentOf(price, kTraderPercent) : price;
}

}  // namespace

std::string GameItem::GetItemName(bool withGradeLevel) const {
    const std::string name = Tr(nameLocalizID);
    return withGradeLevel && enchantLevel > 0 ? fmt::format("{} +{}", name, enchantLevel) : name;
}

std::string GameItem::GetItemAttributeDescription() const {
    return Tr(descrLocalizID);
}

int GameItem::GetUpgardePrice() const {
    // The 1.0 makes the product a double, so Truncate can stop it at the int limit. At 100 gold,
    // level 0 pays 100 and level 2 pays 300.
    return Truncate(Grade().goldForEnchant * (enchantLevel + 1.0));
}

bool GameItem::IsAtEnchantLimit() const {
    return enchantLevel >= BD::Instance()->GetResearchEffectValue(Research::MaxEnchant);
}

bool GameItem::CanItemEnchant() const {
    return !IsAtEnchantLimit() && Bag::Instance()->CanAfford(Gold(GetUpgardePrice()));
}

int GameItem::GetGoldSellPrice() const {
    return SellPrice(Grade().goldForSell);
}

int GameItem::GetGemSellPrice() const {
    return SellPrice(Grade().gemsForSell);
}

void GameItem::Discard() {
    node->Detach();
    node->Destroy();
}

std::string GameItem::EffectText(int enchant) const {
    return ShownNumber(Grade().ValueAt(enchant)) + (isPercent ? "%" : "");
}
