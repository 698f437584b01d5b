/*
 * Checks the hero's own rules: equipment, damage, regeneration, hints, resurrection, skills and
 * riding. The hero starts with 100 health unless something adds to it, and the expected numbers
 * build on that. Hints are read from the interface and riding from the player controller, so these
 * tests also cover the path from a change in the hero or the field to what the player sees.
 * StartAdventure sets the level playing, which regeneration, riding and the automatic pause depend
 * on.
 */
#include "level/hero/PlayerController.h"
#include "level/hero/SlashSkill.h"
#include "level/hero/StopZone.h"
#include "level/screen/GameUI.h"
#include "state/shared/Common.h"
#include "tests/level/FieldFixture.h"

class HeroTest : public FieldFixture {
protected:
    void SetUp() override {
        Enter(kQuietWaves, [] {
            // Level 0 is a skill's first owned level and reads levels[0]; hints and casts rely on
            // the skills being owned.
            for (Skill& skill : Db().skills) skill.currLevel = 0;
            Give(Db().heroUpgrades[HeroUpgrade::Energy], 100);
        });
    }

    static bool Hints(const char* skill) { return Level().ui->skillsHelperContainer->At(skill).IsActive(); }
    static bool Rides() { return PlayerController::Instance()->isMove; }
    static Enemy& SpawnBoss(float x) { return Spawn({.type = WaveEnemy::Type::Boss, .at = {x, 0, 7}, .power = 1}); }
};

TEST_F(HeroTest, TakesItsEquipmentIntoTheLevel) {
    WearEffect(ItemIdent::kRuggedArmor, 50);
    WearEffect(ItemIdent::kAmuletProtection, 7);
    WearEffect(ItemIdent::kScoutClothes, 8);
    WearEffect(ItemIdent::kHealersRobe, 9);
    WearEffect(ItemIdent::kSpyglass, 250);
    WearEffect(ItemIdent::kTomeOfTime, 20);
    GiveResearch(Research::MaxHealth, 10);
    GiveResearch(Research::SkillCooldown, 10);
    // The level was entered before the equipment was put on, so the hero has to take in his
    // figures again. Health becomes 100 + 50 + 10.
    Hero().Initialize();
    EXPECT_EQ(Hero().hp, 160);
    EXPECT_EQ(Vec3(Hero().GetDefence(), Hero().evasion, Hero().regenHP), Vec3(7, 8, 9));
    EXPECT_EQ(Hero().At("[OTHER]/ENEMY_DETECTOR").LocalScale(), Vec3(1.25f));
    Hero().StartSkillCooldown(SkillIndex::Cure);
    // The two reductions multiply: 0.8 for the 20 and 0.9 for the 10 make 0.72, where adding them
    // would give 0.7.
    EXPECT_FLOAT_EQ(Hero().skillsCooldown[SkillIndex::Cure], Db().skills[SkillIndex::Cure].cooldown * 0.72f);
}

TEST_F(HeroTest, DefenceAndEvasionSoftenHitsButNeverHeal) {
    Give(Db().heroUpgrades[HeroUpgrade::Defence], 20);
    GiveCard(Card::Defence, 10);
    Hero().Hit(10);
    // Defence of 20 + 10 takes 30 percent off, so 7 of the 10 get through.
    EXPECT_EQ(Hero().hp, 93);
    // Above 100 percent the damage would turn negative and heal; health has to stay at 93.
    Hero().defence = 200;
    Hero().Hit(10);
    EXPECT_EQ(Hero().hp, 93);
    Hero().defence = 0;
    Hero().evasion = 100;
    Hero().Hit(10);
    EXPECT_EQ(Hero().hp, 93);
}

TEST_F(HeroTest, RegeneratesByScaledTimeWhilePlaying) {
    Give(Db().heroUpgrades[HeroUpgrade::HealthRegen], 2);
    GiveCard(Card::EnergyRegen, 1);
    Hero().hp = Hero().energy = 10;
    Wait(3);
    Level().SetGameSpeed(2);
    Level().StartAdventure();
    // At speed 2 time runs 1.6 times as fast, so 2.2 seconds become 3.52 and hold three whole
    // ticks: 3 x 2 health and 3 x 1 energy. The three seconds before the start add nothing.
    Wait(2.2);
    EXPECT_EQ(Hero().hp, 16);
    EXPECT_EQ(Hero().energy, 13);
}

TEST_F(HeroTest, FallingHealthBringsHintsAndTheAutomaticPause) {
    Level().autoPauseWhenHpLow = true;
    Level().StartAdventure();
    // 61 health brings no hint, 60 brings Defence and 20 brings Cure.
    Hero().Hit(39);
    EXPECT_FALSE(Hints("Defence"));
    Hero().Hit(1);
    EXPECT_TRUE(Hints("Defence"));
    EXPECT_FALSE(Hints("Cure"));
    Hero().Hit(40);
    EXPECT_TRUE(Hints("Cure"));
    EXPECT_TRUE(Level().isPlaying) << "the pause is still locked";
    // The automatic pause stays locked for the first ten seconds, so the same low health stops the
    // level only at a hit after that.
    Wait(10.1);
    Hero().Hit(1);
    EXPECT_FALSE(Level().isPlaying);
}

TEST_F(HeroTest, IsOfferedOneResurrection) {
    TheWorld().chanceResurrectForAd = 100;
    Hero().Hit(500);
    // A further hit on the fallen hero must neither end the level nor use up the offer.
    Hero().Hit(500);
    EXPECT_FALSE(Level().endLevelComplete);
    WaitAndPress("GameUI.ResurrectPanelClickResurrect");
    EXPECT_EQ(Hero().hp, 70);
    Hero().Hit(70);
    EXPECT_TRUE(Level().endLevelComplete);
}

TEST_F(HeroTest, DefenceAndBlessingRestartWithoutStacking) {
    Guard& guard = Hire("swordsman1", 0);
    const float plainPower = guard.GetPower();
    const float duration = Db().GetSkillDurationValue(SkillIndex::Defence);
    // Equal durations let both effects run out together, so one wait checks the two of them.
    Db().skills[SkillIndex::Blessing].levels[0].duration = duration;
    Level().StartAdventure();
    for (int cast = 0; cast < 2; ++cast) {
        Hero().ApplySkillDefence();
        Hero().ApplySkillBlessing();
        // The second round ends well past the first cast's duration, so the values hold only if
        // the cast restarted the timer, and they match one cast only if nothing stacked.
        Wait(duration - 1);
        EXPECT_EQ(Hero().defence, Db().GetSkillEffectValue(SkillIndex::Defence));
        EXPECT_FLOAT_EQ(guard.GetPower(), plainPower * (1 + Db().GetSkillEffectValue(SkillIndex::Blessing) / 100));
    }
    Wait(1.1);
    EXPECT_EQ(Hero().defence, 0);
    EXPECT_EQ(guard.GetPower(), plainPower);
    EXPECT_EQ(guard.bonusSpeed, 0);

    Hero().ApplySkillDefence();
    // Entering again with the effect still running must not carry its defence or its visual into
    // the new level.
    EnterAgain();
    EXPECT_EQ(Hero().defence, 0);
    EXPECT_FALSE(IsActive("[OTHER]/SkillDefence"));
}

TEST_F(HeroTest, SlashIsSuggestedAgainstACrowdAndHitsEachOfItOnce) {
    std::vector<Enemy*> crowd;
    for (int i = 0; i < 5; ++i) {
        // Checked before each spawn, so four enemies are not yet a crowd and the fifth makes it
        // one.
        EXPECT_FALSE(Hints("Slash"));
        crowd.push_back(&Spawn({.at = {i - 2, 0, 3 + 2 * i}}));
        Step();
    }
    EXPECT_TRUE(Hints("Slash"));

    Level().SetGameSpeed(4);
    Common::Instance()->slashFab.Make(Hero().node->Position()).Require<SlashSkill>().power = 30;
    // High speed makes the slash cover much ground per frame. It must neither skip an enemy, which
    // would keep 100, nor strike one twice, which would leave 40.
    for (int frame = 0; frame < 20; ++frame) GetScene().Step(0.05f);
    for (Enemy* enemy : crowd) {
        EXPECT_EQ(enemy->hp, 70);
        enemy->Death();
    }
    EXPECT_FALSE(Hints("Slash"));
}

TEST_F(HeroTest, RidesOnOnlyWhenNoLivingBossHoldsTheStopZone) {
    Level().StartAdventure();
    Enemy& left = SpawnBoss(-2);
    Enemy& right = SpawnBoss(2);
    Enemy& distant = Spawn({.type = WaveEnemy::Type::Boss});
    Wait(4);
    EXPECT_LT(Hero().hp, 100) << "they attack";
    EXPECT_TRUE(Hints("Blessing"));
    distant.Death();
    left.Death();
    // With one boss of the pair alive, even a renewed start must not set the hero riding.
    Level().StartAdventure();
    EXPECT_FALSE(Rides());
    right.Death();
    EXPECT_TRUE(Rides());

    Enemy& last = SpawnBoss(0);
    Wait(2);
    Level().PauseAdventure();
    // A death during a pause frees the stop zone but leaves the hero standing, since the level is
    // not playing.
    last.Death();
    EXPECT_FALSE(Rides());
    EXPECT_FALSE(Level().playerStopZone->isStopping);
}
