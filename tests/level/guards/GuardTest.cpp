/*
 * Checks hired guards in a live level: how their figures and prices are put together, whom they
 * fight, what a hit takes, and what the reserve and happiness do to them. A level is entered
 * before each test, which then changes the shared database, hires guards into numbered slots,
 * spawns enemies and lets time pass. Some bonuses are given after the hire and must still count.
 * Target lists are checked after a single step, while the timed fights run after StartAdventure.
 */
#include "tests/level/FieldFixture.h"

using testing::ElementsAre;
using testing::IsEmpty;

class GuardTest : public FieldFixture {
protected:
    void SetUp() override { Enter(); }

    // The huge health outlasts the timed fights, and zero power keeps the boss from wearing the
    // hero down meanwhile.
    static Enemy& SpawnBoss() { return Spawn({.type = WaveEnemy::Type::Boss, .at = {2, 0, 5}, .hp = 1e5, .power = 0}); }
};

TEST_F(GuardTest, FiguresAddUpFromUpgradesItemsCardsAndTheBooster) {
    BD& bd = Db();
    EscortGuard& kind = bd.guards[GuardIndex::Swordsman];
    kind.powerUpgrade = kind.speedUpgrade = kind.critChanceUpgrade = kind.critDamageUpgrade = 10;
    Give(bd.formationUpgrades[FormationUpgrade::Power], 15);
    Give(bd.formationUpgrades[FormationUpgrade::AttackSpeed], 1.25f);
    WearEffect(ItemIdent::kVornerkerSword, 5);
    WearEffect(ItemIdent::kWindWand, 0.25f);
    WearEffect(ItemIdent::kFlamingRing, 1.5f);
    WearEffect(ItemIdent::kSniperBow, 12);
    GiveCard(Card::AttackSpeed, 50);
    GiveResearch(Research::CritChance, 0.5f);
    bd.perks[PerkIndex::Patron].isCompleted = true;

    using enum EscortGuard::Booster;
    // A booster moves its own figure alone: power goes from 150 to 172.5, a factor of 1.15, speed
    // from 3 to 3.24, a factor of 1.08, and critical chance from 11 to 14. Critical damage stays
    // at 92 throughout.
    const std::tuple<EscortGuard::Booster, float, float, float> cases[] = {
        {None, 150, 3, 11}, {Power, 172.5f, 3, 11}, {Speed, 150, 3.24f, 11}, {CriticalChance, 150, 3, 14}};
    for (const auto& [booster, power, speed, chance] : cases) {
        kind.activeBooster = booster;
        Guard& guard = Hire("swordsman1", static_cast<int>(booster));
        guard.upgrades[0].power = 100;
        EXPECT_FLOAT_EQ(guard.GetPower(), power);
        EXPECT_FLOAT_EQ(guard.GetAttackSpeed(), speed);
        EXPECT_FLOAT_EQ(guard.GetCritChance(), chance);
        EXPECT_FLOAT_EQ(guard.GetCritDamage(), 92);
    }
}

TEST_F(GuardTest, PricesTakeDiscountsAndSellingGivesHalf) {
    Guard& guard = Hire("swordsman1", 0);
    guard.upgrades = {{1, 15}, {2, 99}};
    Give(Db().incomeUpgrades[IncomeUpgrade::Discount], 4);
    WearEffect(ItemIdent::kWarlordsRing, 6);
    GiveCard(Card::Discount, 5);
    Db().perks[PerkIndex::Recruiter].isCompleted = true;
    // Discounts of 4, 6 and 5 would together leave 84 of the 99, and the perk brings that down to
    // 79. Selling ignores discounts: half of 15 is 7, and after the level-up half of 15 + 99 is
    // 57.
    EXPECT_EQ(guard.GetUpgradePrice(), 79);
    EXPECT_EQ(guard.GetSellPrice(), 7);
    guard.LevelUP();
    EXPECT_EQ(guard.GetSellPrice(), 57);
    EXPECT_TRUE(guard.IsMaxLevel());
}

TEST_F(GuardTest, OnlyRangedGuardsTakeOnFlyers) {
    Guard& swordsman = Hire("swordsman1", 0);
    Guard& archer = Hire("archer1", 4);
    Enemy& bat = Spawn({.kind = "bat", .at = {0, 0, 5}});
    Enemy& distant = Spawn({.at = {0, 0, 9}});
    Step();
    EXPECT_THAT(swordsman.targets, IsEmpty());
    EXPECT_THAT(archer.targets, ElementsAre(&bat, &distant));
    EXPECT_FALSE(Hire("barbarian1", 1).battleMode) << "hired while only the flyer is near";
    EXPECT_TRUE(Hire("wizard1", 5).battleMode);

    // The link is kept on both sides, in the guard's targets and in the enemy's guards. A death
    // must end the wizard's battle mode, and a removed archer must leave the enemy's list.
    bat.Death();
    archer.RemoveFromEscort();
    EXPECT_FALSE(Hero().guards[5]->battleMode);
    EXPECT_THAT(distant.guards, IsEmpty());
}

TEST_F(GuardTest, AHitAddsDistanceAndCriticalDamage) {
    Guard& guard = Hire("swordsman1", 0);
    // Spawn places enemies relative to the hero, so his position is subtracted to land two units
    // ahead of the guard.
    Enemy& enemy = Spawn({.at = guard.node->Position() - Hero().node->Position() + kForward * 2.f});
    guard.upgrades[0].power = 10;
    Step();
    guard.AttackHit();
    EXPECT_EQ(enemy.hp, 90);
    GiveCard(Card::DistanceDamage, 50);
    GiveCard(Card::CritChance, 100);
    guard.AttackHit();
    // The second hit is 10 plus 3 for distance, times 1.3 for the critical: 16.9, which leaves
    // 73.1.
    EXPECT_NEAR(enemy.hp, 90 - (10 + 3) * 1.3, 0.001);
}

TEST_F(GuardTest, EveryVariationKeepsHittingAStoppedBoss) {
    Enemy& boss = SpawnBoss();
    Level().StartAdventure();
    for (const char* line : {"swordsman1", "archer1", "barbarian1", "wizard1"}) {
        int variations = 0;
        for (Template<Guard> next{Data("guards/" + std::string(line))}; next; next = next->nextMergeVariation) {
            Guard& guard = Hero().AddGuard(next, 2);
            // Read after the hire, so damage still landing during the one-second wait after the
            // last guard's removal is not credited to this one.
            const float before = boss.hp;
            Wait(5);
            EXPECT_GT(before - boss.hp, guard.GetPower() * 2) << guard.ident;
            EXPECT_EQ(guard.currVariationIndex, ++variations);
            guard.RemoveFromEscort();
            Wait(1);
        }
        EXPECT_EQ(variations, 3);
    }
}

TEST_F(GuardTest, RestsInTheReserveAndFightsOnWhenItComesBack) {
    Guard& guard = Hire("swordsman1", 0);
    Enemy& boss = SpawnBoss();
    Level().StartAdventure();
    WaitUntil([&] { return guard.isBusy; });
    // Moved while busy, the guard must not finish its blow: the boss is still unhurt three seconds
    // later. In the reserve it takes no buff and is not counted, yet its leadership stays spent.
    guard.SetNewFormationPosition(6);
    guard.ApplyBuffHappy();
    Wait(3);
    EXPECT_EQ(boss.hp, boss.maxHp);
    EXPECT_EQ(guard.bonusPower, 0);
    EXPECT_EQ(Hero().GetGuardsCount(false), 0);
    EXPECT_EQ(Hero().GetSpentLeadership(), guard.leadership);

    guard.SetNewFormationPosition(1);
    Wait(1);
    EXPECT_LT(boss.hp, boss.maxHp);
}

TEST_F(GuardTest, HappinessRestartsWithoutStackingAndRunsOnlyWhilePlaying) {
    Guard& guard = Hire("swordsman1", 0);
    guard.ApplyBuffHappy();
    Level().StartAdventure();
    Wait(30);
    guard.ApplyBuffHappy();
    // This is 89 seconds after the first buff but 59 after the second, so the renewal restarted
    // the clock. The paused 5 seconds do not count, and 1.1 more pass the 60.
    Wait(59);
    Level().PauseAdventure();
    Wait(5);
    EXPECT_EQ(guard.bonusCritChance, 4);
    EXPECT_EQ(guard.bonusCritDamage, 25);
    EXPECT_FLOAT_EQ(guard.bonusPower, guard.upgrades[0].power / 10);
    Level().StartAdventure();
    Wait(1.1);
    EXPECT_EQ(guard.bonusPower + guard.bonusCritChance + guard.bonusCritDamage, 0);
    EXPECT_FALSE(guard.At("Happy").IsActive());
}
