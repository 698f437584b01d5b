/*
 * Checks enemies one rule at a time: movement by type, damage taken and dealt, payment on death,
 * damage numbers and effects that clear themselves. Most tests place an enemy by hand on the quiet
 * road, so the numbers follow from the Foe defaults of 100 health, 10 power, 3 coins and 2 gold.
 */
#include "platform/ui/Label.h"
#include "tests/level/FieldFixture.h"

using Type = WaveEnemy::Type;
using enum Guard::BattleType;

class EnemyTest : public FieldFixture {
protected:
    void SetUp() override { Enter(); }
};

TEST_F(EnemyTest, MovesByItsTypeAndTheSlowdownsOnlyWhilePlaying) {
    Give(Db().heroUpgrades[HeroUpgrade::EnemySlow], 20);
    Db().perks[PerkIndex::Dreaded].isCompleted = true;
    const std::array enemies = {&Spawn({.type = Type::Boss}), &Spawn({}), &Spawn({.type = Type::Run})};
    const float start = enemies[0]->node->Position().z;
    // Nobody may move before the start, so this second must add nothing to the distances measured
    // below.
    Wait(1);
    Level().StartAdventure();
    Wait(1);
    // The index doubles as the speed factor: a boss stands at 0, a walker goes at 1 and a runner
    // at 2. The slowdown and the perk together leave 0.7 of the speed.
    for (int factor = 0; factor < 3; ++factor) {
        EXPECT_NEAR(start - enemies[factor]->node->Position().z, factor * enemies[0]->moveSpeed * 0.7, 0.01);
    }
}

TEST_F(EnemyTest, TakesLessFromArrowsOnTheGroundAndThroughArmour) {
    // Defence 50 halves a blow of 10 to 5 for the flying bat, while the goblin on the ground loses
    // only 3 to the same arrow. Defence 130 stops at no loss and does not heal.
    const std::tuple<const char*, Guard::BattleType, float, float> cases[] = {
        {"goblin", Melee, 0, 10}, {"goblin", Ranged, 50, 3}, {"bat", Ranged, 50, 5}, {"goblin", Melee, 130, 0}};
    for (const auto& [kind, hitType, defence, loss] : cases) {
        Enemy& enemy = Spawn({.kind = kind});
        enemy.defence = defence;
        enemy.Hit(10, false, hitType);
        EXPECT_FLOAT_EQ(enemy.hp, 100 - loss) << kind << " with defence " << defence;
    }
}

TEST_F(EnemyTest, DiesOnceOfAHitAndAContactInOneFrame) {
    const int coins = Level().coins;
    Enemy& enemy = Spawn({.at = {0, 0, 1}, .hp = 10});
    enemy.Hit(10, false, Melee);
    // The first hit has already killed it, so the second hit, the contact and the direct Death
    // must neither pay again nor hurt the hero.
    enemy.Hit(10, false, Melee);
    enemy.node->NotifyTriggerEnter(*Hero().node);
    enemy.Death();
    Step();
    EXPECT_EQ(Level().totalEnemyDied, 1);
    EXPECT_EQ(Level().coins, coins + 3);
    EXPECT_EQ(Level().goldCollected, 2);
    EXPECT_EQ(Hero().hp, 100);
}

TEST_F(EnemyTest, ContactIgnoresTheWeakeningCardWhichAttacksDoNot) {
    Give(Db().heroUpgrades[HeroUpgrade::EnemyWeaken], 20);
    GiveCard(Card::EnemyWeaken, 30);
    Level().StartAdventure();
    Enemy& walker = Spawn({.at = {2, 0, 8}});
    EXPECT_EQ(walker.maxHp, 70);
    WaitUntil([&] { return walker.IsDead(); });
    // The card took 30 percent off the health, but contact heeds only the upgrade: 10 less 20
    // percent is 8, and 100 - 8 = 92.
    EXPECT_EQ(Hero().hp, 92);

    Enemy& archer = Spawn({.kind = "archer"});
    WaitUntil([] { return Hero().hp < 92; });
    // A shot heeds both: 10 less 20 + 30 percent is 5.
    EXPECT_EQ(Hero().hp, 87);
    EXPECT_FALSE(archer.IsDead());

    // 20 + 95 exceeds 100 percent, so the damage has to stop at zero.
    GiveCard(Card::EnemyWeaken, 95);
    Spawn({}).AttackHit();
    EXPECT_EQ(Hero().hp, 87) << "too much weakening does not heal";
}

TEST_F(EnemyTest, ABossPaysExtra) {
    Give(Db().incomeUpgrades[IncomeUpgrade::BossCoins], 20.7f);
    GiveResearch(Research::BossGold, 50);
    const int coins = Level().coins;
    Spawn({.type = Type::Boss}).Death();
    // 3 + 20.7 pays 23 coins with the fraction dropped, and 2 + 50 makes 52 gold.
    EXPECT_EQ(Level().coins, coins + 23);
    EXPECT_EQ(Level().goldCollected, 52);
}

TEST_F(EnemyTest, DamageNumbersQueueUpOverThreeLabels) {
    Enemy& enemy = Spawn({});
    for (const float damage : {1.9f, 2.f, 3.f, 4.f}) enemy.Hit(damage, false, Melee);
    const auto shown = [&] {
        std::string texts;
        for (int i = 0; i < 3; ++i) texts += enemy.At<Label>(fmt::format("MiniUI/Canvas/_dmg{}", i)).text;
        return texts;
    };
    Step(3);
    EXPECT_EQ(shown(), "1");
    Wait(0.5);
    // The fourth number takes over the first label once it is free, so label 0 reads 4 beside 2
    // and 3.
    EXPECT_EQ(shown(), "423");
}

TEST_F(EnemyTest, ArrowsDropsAndEffectsRemoveThemselves) {
    Hire("archer1", 4);
    Level().StartAdventure();
    Enemy& enemy = Spawn({.at = {0, 0, 9}});
    WaitUntil([] { return Level().effectContainer->Find("Arrow") != nullptr; });
    // The target dies with an arrow in the air, which must still disappear in time.
    enemy.Death();
    Wait(2.2);
    EXPECT_EQ(Level().effectContainer->ChildCount(), 0);
}
