/*
 * Checks the wallet, item values and prices, equipment slots and rewards on the state that
 * StateFixture sets up. Some tests change database entries in place and then read the effect back
 * through the wallet's items.
 */
#include "platform/ui/Label.h"
#include "state/items/PriceLabel.h"
#include "tests/state/StateFixture.h"

using Items = StateFixture;

TEST_F(Items, TheWalletSpendsOnlyWhatItHoldsAndSaturates) {
    StartInHub(*this, {.gold = 100, .gems = 5});
    Label label;
    TintPrice(label, Gems(6));
    EXPECT_EQ(label.color, kRed);
    TintPrice(label, Gold(100));
    EXPECT_EQ(label.color, kWhite);

    EXPECT_FALSE(Wallet().TrySpend(Gems(6)));
    EXPECT_TRUE(Wallet().TrySpend(Gold(100)));
    EXPECT_EQ(Wallet().gold, 0);
    EXPECT_EQ(Wallet().gem, 5);
    // 5 plus INT_MAX would overflow an int, so the sum has to stop at INT_MAX.
    Wallet().AddGem(INT_MAX);
    EXPECT_EQ(Wallet().gem, INT_MAX);
}

TEST_F(Items, ValuesAndPricesFollowGradeEnchantmentAndPerk) {
    StartInHub(*this, {.gold = 200});
    GameItem& item = Wallet().AddGameItem(*Db().FindItem(ItemIdent::kTomeOfTime), 1, 3);
    item.attributeValues[1] = {10, 2, 50, 30, 3};
    // Base 10 plus 3 enchantments of 2 gives 16, and a fourth gives 18.
    EXPECT_EQ(item.GetEffectCurrValueInfo(), "16%");
    EXPECT_EQ(item.GetEffectNextValueInfo(), "18%");
    EXPECT_EQ(item.GetItemName(true), item.GetItemName(false) + " +3");

    float& limit = Db().researches[Research::MaxEnchant].steps[0].value;
    limit = 4;
    EXPECT_TRUE(item.CanItemEnchant());
    limit = 3;
    EXPECT_FALSE(item.CanItemEnchant());
    limit = 4;
    // 200 gold was enough and 199 is not, so the price is exactly 200.
    Wallet().RemoveGold(1);
    EXPECT_FALSE(item.CanItemEnchant());

    Db().perks[PerkIndex::Trader].isCompleted = true;
    // 30 gold and 3 gems each gain a quarter and lose the fraction: 37.5 becomes 37 and 3.75
    // becomes 3.
    EXPECT_EQ(item.GetGoldSellPrice(), 37);
    EXPECT_EQ(item.GetGemSellPrice(), 3);
}

TEST_F(Items, OnlyWornItemsHaveAnEffectAndSlotsTakeTheirOwnType) {
    Start();
    Equipment& equipment = *Equipment::Instance();
    const GameItem& kind = *Db().FindItem(ItemIdent::kRuggedArmor);
    GameItem& first = Wallet().AddGameItem(kind, 2, 0);
    EXPECT_EQ(equipment.GetEffect(kind.ident), 0);

    // The item of grade 2 goes on first; the loop then fills the slots left for this kind until
    // none is returned. The effect must still equal the first item's value, not a sum.
    equipment.GetSlotForEquip(first)->Put(first);
    while (EquipSlot* slot = equipment.GetSlotForEquip(kind)) slot->Put(Wallet().AddGameItem(kind));
    EXPECT_EQ(equipment.GetEffect(kind.ident), first.GetAttributeValue());
    EXPECT_TRUE(Wallet().Items().empty());
    EXPECT_TRUE(equipment.SlotIsFreeForEquip(*Db().FindItem(ItemIdent::kSpyglass)));
    EXPECT_EQ(kind.gradeLevel, 0);
}

TEST_F(Items, RewardsPayByTheirType) {
    StartInHub(*this);
    using enum Reward::Type;
    for (const Reward reward : {Reward{Silver, 9}, Reward{Gold, 7}, Reward{Gem, 5}, Reward{RandomEquip, 3}}) {
        reward.SendRewardToPlayer(false);
        EXPECT_TRUE(reward.GetRewardIcon());
    }
    EXPECT_EQ(Wallet().gold, 7);
    EXPECT_EQ(Wallet().gem, 5);
    EXPECT_EQ(Wallet().Items().size(), 1u);
}
