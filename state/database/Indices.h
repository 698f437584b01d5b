#pragma once

// The positions at which the rules address the database's lists. They convert to int, so they index a list directly:
// `bd->heroUpgrades[HeroUpgrade::Health]`, `bd->GetCardEffectValue(Card::Evasion)`. `Count` is the least length.

struct HeroUpgrade {
    enum : int { Health, HealthRegen, Energy, EnergyRegen, Defence, Evasion, EnemySlow, EnemyWeaken, Count };
};

struct FormationUpgrade {
    enum : int { Power, AttackSpeed, Distance, DistanceDamage, CritChance, CritDamage, Count };
};

struct IncomeUpgrade {
    enum : int { WaveCoins, KillCoins, WaveGold, KillGold, BossCoins, Discount, Count };
};

struct Research {
    enum : int {
        GameSpeed,
        StartCoins,
        MaxHealth,
        MaxEnergy,
        Defence,
        SkillCooldown,
        CritChance,
        CritDamage,
        GoldBonus,
        BossGold,
        MaxEnchant,
        WaveHeal,
        Count
    };
};

struct Card {
    enum : int {
        HealthRegen,
        EnergyRegen,
        Defence,
        DistanceDamage,
        WaveCoins,
        WaveGold,
        Discount,
        Fortune,
        AttackSpeed,
        CritChance,
        Evasion,
        EnemyWeaken,
        Count
    };
};

struct SkillIndex {
    enum : int { Slash, Defence, Cure, Blessing, Count };
};

struct BuffIndex {
    enum : int { Gold, Chests, Count };
};

struct MineIndex {
    enum : int { Gold, Gem, Forge, Count };
};

struct GuardIndex {
    enum : int { Swordsman, Archer, Barbarian, Wizard, Count };
};

struct AchievementIndex {
    enum : int { Kills, Upgrades, Waves, Skills, Bosses, Chests, Merges, Count };
};

struct PerkIndex {
    enum : int {
        /// Levels lost; more health.
        Stubborn,
        /// Enemies killed; slower enemies.
        Dreaded,
        /// Random items bought; they cost less.
        Regular,
        /// Items sold; they sell for more.
        Trader,
        /// Guards hired; they cost less.
        Recruiter,
        /// Chests opened; more gold at a level's end.
        TreasureHunter,
        /// Advertisements watched; more critical hits.
        Patron,
        /// Chests given to the guards; they stay happy for longer.
        Generous,
        Count
    };
};

struct WorldIndex {
    enum : int { Tutorial = 1, FirstCampaign, SecondCampaign, Count = 10 };
    static constexpr int kLevelsPerRegion = 4;

    static constexpr int Of(int region, int level) { return FirstCampaign + region * kLevelsPerRegion + level; }
};

/// The order of the mini-games' roots, screens and list entries.
struct MiniGameIndex {
    enum : int { Snake, Rider, Sentry, Count };
};
