/*
 * Checks by comparison that cards and research improve play: a gauge is read, the bonus is
 * applied, and a second reading must come out strictly higher. Quantities where less is better,
 * such as prices and cooldowns, are negated so that one comparison serves them all. The tests
 * enter a level, build gauges from closures over its live objects and hand them to two helpers,
 * which work through them in the order listed.
 */
#include "level/guards/Guard.h"
#include "platform/core/Random.h"
#include "tests/level/FieldFixture.h"

/// What the hub sells, at its authored values, must be felt on the road.
class BonusesTest : public FieldFixture {
protected:
    // Eight waves of one goblin each, so one kill clears a wave. The march test uses up six of
    // them, two readings for each of WaveCoins, WaveGold and WaveHeal.
    static constexpr const char* kShortWaves =
        "{roster: {goblin: {enemy: enemies/goblin, spawnTime: 0.01}}, plan: [[goblin: 1], [goblin: 1], [goblin: 1], "
        "[goblin: 1], [goblin: 1], [goblin: 1], [goblin: 1], [goblin: 1]]}";

    /// Plays a moment of the level and says how well it went: more is better.
    using Gauge = std::function<double()>;
    using Gauges = std::vector<std::pair<int, Gauge>>;

    // A card is switched off after its turn, so it cannot add to the readings of the cards after
    // it.
    void ExpectCardsHelp(const Gauges& gauges) {
        for (const auto& [index, gauge] : gauges) {
            BoosterCard& card = Db().boosterCards[index];
            const double without = gauge();
            card.isActive = true;
            EXPECT_GT(gauge(), without) << card.ident;
            card.isActive = false;
        }
    }
    // A step is not taken back, so later gauges run with the earlier research in force. Each
    // baseline is read just before its own step, which leaves that step as the difference between
    // the two readings.
    void ExpectResearchHelps(const Gauges& gauges) {
        for (const auto& [index, gauge] : gauges) {
            ResearchItem& research = Db().researches[index];
            const double without = gauge();
            research.StepUp();
            EXPECT_GT(gauge(), without) << research.ident;
        }
    }

    /// How far a value moves while something happens.
    template <class Value>
    static Gauge Gain(Value& value, const std::function<void()>& action) {
        // The value is held by reference and must outlive the gauge. The action is copied, since
        // the caller passes a temporary.
        return [&value, action] {
            // Both readings start from 1, so the second does not begin where the first ended.
            const Value before = value = 1;
            action();
            return value - before;
        };
    }
    static double HealthAfterBlows() {
        constexpr int kBlows = 400;
        // The same seed replays the same rolls in both readings, so the bonus and not luck makes
        // the difference. The blows add up to 400 * 0.1 = 40 before any reduction, which 100
        // health can bear.
        Random::Seed(1);
        Hero().hp = 100;
        for (int blow = 0; blow < kBlows; ++blow) Hero().Hit(0.1f);
        return Hero().hp;
    }
};

TEST_F(BonusesTest, TheHeroFeelsCardsAndResearch) {
    Enter();
    Level().StartAdventure();
    const auto rest = [this] { Wait(3); };
    ExpectCardsHelp({{Card::HealthRegen, Gain(Hero().hp, rest)},
                     {Card::EnergyRegen, Gain(Hero().energy, rest)},
                     {Card::Defence, HealthAfterBlows},
                     {Card::Evasion, HealthAfterBlows},
                     {Card::EnemyWeaken, [] { return -Spawn({}).hp; }}});
    const auto cooldown = [] {
        Hero().StartSkillCooldown(SkillIndex::Slash);
        return -Hero().skillsCooldown[SkillIndex::Slash];
    };
    // Adding 1000 relies on the gain stopping at the maximum: starting from 1, the gauge then
    // reads the maximum less 1.
    ExpectResearchHelps({{Research::MaxHealth, Gain(Hero().hp, [] { Hero().AddHP(1000); })},
                         {Research::MaxEnergy, Gain(Hero().energy, [] { Hero().AddENERGY(1000); })},
                         {Research::Defence, HealthAfterBlows},
                         {Research::SkillCooldown, cooldown}});
}

TEST_F(BonusesTest, GuardsFeelCardsAndResearch) {
    Enter();
    Guard& guard = Hire("swordsman1", 0);
    // Damage is read as lost health, so the target needs more of it than 300 blows can take.
    Enemy& enemy = Spawn({.hp = 100000});
    const auto damage = [&] {
        constexpr int kBlows = 300;
        guard.AddTarget(enemy);
        Random::Seed(1);
        enemy.hp = enemy.maxHp;
        for (int blow = 0; blow < kBlows; ++blow) guard.AttackHit();
        return enemy.maxHp - enemy.hp;
    };
    // A high cost lets even a small discount change the price.
    guard.upgrades[1].cost = 1000;
    ExpectCardsHelp({{Card::DistanceDamage, damage},
                     {Card::CritChance, damage},
                     {Card::AttackSpeed, [&] { return guard.GetAttackSpeed(); }},
                     {Card::Discount, [&] { return -guard.GetUpgradePrice(); }}});
    ExpectResearchHelps({{Research::CritChance, damage}, {Research::CritDamage, damage}});
}

TEST_F(BonusesTest, TheMarchPaysForCardsAndResearch) {
    Enter(kShortWaves);
    Level().StartAdventure();
    const auto wave = [this] { KillAsTheyCome(1); };
    const auto boss = [] { Spawn({.type = WaveEnemy::Type::Boss}).Death(); };
    const auto topSpeed = [] {
        Level().SetGameSpeed(1);
        int taps = 0;
        // Taps until the scale wraps round to 1 and counts the stops above it: 1.3, 1.6 and then 1
        // gives 2.
        for (Level().SwitchGameSpeed(); Time::Scale() > 1; Level().SwitchGameSpeed()) ++taps;
        return taps;
    };
    // This gauge has to stay last, because it leaves the level into which the Gain gauges hold
    // references.
    const auto startCoins = [this] {
        EnterAgain();
        return Level().coins;
    };
    ExpectCardsHelp({{Card::WaveCoins, Gain(Level().coins, wave)}, {Card::WaveGold, Gain(Wallet().gold, wave)}});
    ExpectResearchHelps({{Research::WaveHeal, Gain(Hero().hp, wave)},
                         {Research::BossGold, Gain(Wallet().gold, boss)},
                         {Research::GameSpeed, topSpeed},
                         {Research::StartCoins, startCoins}});
}
