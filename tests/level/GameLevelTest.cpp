/*
 * Plays levels with small waves and checks a run from the Play button to the end panel: speed,
 * wave and kill rewards, reports, records, payouts and the clean-up afterwards. The tests fix the
 * upgrade values while entering, advance by killing goblins as they spawn, and compare counters
 * and shown texts with exact numbers. A parameterised test then plays each world of the campaign
 * through to its end.
 */
#include "level/hero/PlayerController.h"
#include "level/hero/StopZone.h"
#include "level/road/RoadCreator.h"
#include "platform/render/Light.h"
#include "state/player/BattlePassBD.h"
#include "tests/level/FieldFixture.h"

namespace {

// Doubled braces are how fmt writes a single one. The default spawn time is short enough for
// KillAsTheyCome, which allows ten frames for a kill.
std::string GoblinWaves(const std::string& plan, float spawnTime = 0.01f) {
    return fmt::format("{{roster: {{goblin: {{enemy: enemies/goblin, spawnTime: {}, hp: 5}}}}, plan: {}}}", spawnTime,
                       plan);
}

}  // namespace

class LevelRun : public FieldFixture {
protected:
    static int Spawned() { return Level().enemyContainer->ChildCount(); }
};

TEST_F(LevelRun, WaitsForThePlayButtonWhichThenLocksForTenSeconds) {
    Enter(GoblinWaves("[[goblin: 50]]", 3));
    const Vec3 start = Hero().node->Position();
    Wait(5);
    EXPECT_EQ(Hero().node->Position(), start);
    EXPECT_EQ(Spawned(), 0);

    Press("GameLevel.SwitchPlayable");
    // At 3 seconds apiece goblins appear after 3, 6 and 9 seconds, which makes three. The button
    // is still locked at 9.3, so the next press does nothing; 0.8 more makes 10.1, and then it
    // pauses.
    Wait(9.3);
    EXPECT_EQ(Spawned(), 3);
    Press("GameLevel.SwitchPlayable");
    EXPECT_TRUE(Level().isPlaying);
    Wait(0.8);
    Press("GameLevel.SwitchPlayable");
    EXPECT_FALSE(Level().isPlaying);
    EXPECT_FALSE(PlayerController::Instance()->isMove);
}

TEST_F(LevelRun, TheSpeedButtonCyclesUpToWhatIsResearchedAndIsRemembered) {
    Enter(kQuietWaves, [] { GiveResearch(Research::GameSpeed, 4); });
    // The time scale grows by 0.6 for each whole step on the label: x2.5 runs at 1 + 1.5 * 0.6 =
    // 1.9. After x4, the researched limit, the button wraps to x1, and the eighth press begins a
    // new round.
    const std::pair<const char*, float> steps[] = {{"x1.5", 1.3f}, {"x2", 1.6f}, {"x2.5", 1.9f}, {"x3", 2.2f},
                                                   {"x3.5", 2.5f}, {"x4", 2.8f}, {"x1", 1},      {"x1.5", 1.3f}};
    for (const auto& [label, scale] : steps) {
        Press("GameLevel.SwitchGameSpeed");
        EXPECT_THAT(Texts(), testing::Contains(label));
        EXPECT_EQ(Time::Scale(), scale);
    }
    EnterAgain();
    EXPECT_EQ(Time::Scale(), 1.3f);
    // The remembered x1.5 is now the limit itself, so the next press wraps to x1 instead of going
    // on to x2.
    GiveResearch(Research::GameSpeed, 1.5f);
    Press("GameLevel.SwitchGameSpeed");
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(LevelRun, EveryWavePaysAndHealsAndTheLastOneRaisesTheCastle) {
    Enter(GoblinWaves("[[goblin: 2], [goblin: 1]]"), [] {
        // The fraction is lost: 10.9 and the card's 7 pay 17 coins a wave. Gold comes to 5 + 3 =
        // 8.
        Give(Db().incomeUpgrades[IncomeUpgrade::WaveCoins], 10.9f);
        Give(Db().incomeUpgrades[IncomeUpgrade::WaveGold], 5);
        GiveCard(Card::WaveCoins, 7);
        GiveCard(Card::WaveGold, 3);
        GiveResearch(Research::WaveHeal, 10);
        GiveResearch(Research::StartCoins, 25);
    });
    const int startCoins = TheWorld().startCoin + 25;
    Hero().hp = 50;
    Level().StartAdventure();
    // One of the wave's two goblins is dead and the other has yet to spawn, so the road is empty
    // at 50 percent. The coins have not moved, which also shows that these goblins pay nothing
    // themselves.
    KillAsTheyCome(1);
    EXPECT_EQ(Level().coins, startCoins) << "an empty road does not clear the wave";
    EXPECT_EQ(TextAt("_percent"), "50%");
    KillAsTheyCome(1);
    EXPECT_EQ(TextAt("_wave"), "WAVE 2 / 2");
    KillAsTheyCome(1);
    EXPECT_EQ(Level().coins, startCoins + 2 * 17);
    EXPECT_EQ(Level().goldCollected, 2 * 8);
    // Two cleared waves heal 10 each, on top of the 50 set above.
    EXPECT_EQ(Hero().hp, 70);
    EXPECT_EQ(TheWorld().wavesCleared, 2);

    // Clearing the last wave puts the castle 25 ahead of the hero, and the level ends some time
    // later, hence the wait.
    EXPECT_NEAR(Level().road->At("Castle").Position().z - Hero().node->Position().z, 25, 0.01);
    WaitUntil([] { return Level().endLevelComplete; });
    EXPECT_TRUE(TheWorld().isCompleted);
    EXPECT_EQ(Spawned(), 0);
}

TEST_F(LevelRun, KillsPayBonusesAcrossWavesAndBringTheNight) {
    Enter(GoblinWaves("[[goblin: 30], [goblin: 170], [goblin: 1]]"), [] {
        // The bonus of 11 falls due at every 50 kills, so 100 kills pay it twice. The count runs
        // on across the change of wave after 30.
        Give(Db().incomeUpgrades[IncomeUpgrade::KillCoins], 11);
        TheWorld().startDirectionalIntensity = 1;
        TheWorld().endDirectionalIntensity = 0.5f;
    });
    const int startCoins = Level().coins;
    Level().StartAdventure();
    KillAsTheyCome(100);
    EXPECT_EQ(Level().coins, startCoins + 22);
    EXPECT_EQ(Level().goldCollected, 0) << "the gold bonus is not opened";
    EXPECT_FALSE(Hero().torchObj->IsActive());

    // Opened halfway, the gold bonus still goes by the total of kills: 100 + 99 pay nothing, and
    // the 200th pays 40. That kill also ends the second wave, since 30 + 170 = 200, and the torch
    // is then lit in place of the directional light.
    Give(Db().incomeUpgrades[IncomeUpgrade::KillGold], 40);
    KillAsTheyCome(99);
    EXPECT_EQ(Level().goldCollected, 0);
    KillAsTheyCome(1);
    EXPECT_EQ(Level().goldCollected, 40);
    EXPECT_TRUE(Hero().torchLight->IsRunning());
    EXPECT_FALSE(Level().directionalLight->IsRunning());

    EnterAgain();
    EXPECT_FALSE(Hero().torchLight->IsRunning());
    EXPECT_TRUE(Level().directionalLight->IsRunning());
}

TEST_F(LevelRun, ReportsItsStartProgressAndEnd) {
    Enter(GoblinWaves("[[goblin: 7], [goblin: 3]]"));
    Hire("archer1", 4).LevelUP();
    // Slot 6 lies beyond the six places that the report lists, so this swordsman must not appear
    // in escort_formation. The archer in slot 4 appears as number 5, since the report counts from
    // 1.
    Hire("swordsman1", 6);
    Level().StartAdventure();
    KillAsTheyCome(7);
    // Seven of ten goblins are dead, and the pause holds the progress at 70. That is past three
    // thresholds, but a check reports one at a time, so the other two need the longer wait.
    Level().PauseAdventure();
    Wait(7);
    EXPECT_EQ(Reported("level_progress_point").size(), 1u) << "one threshold at each check";
    Wait(30);
    EXPECT_EQ(Reported("level_progress_point").size(), 3u);
    EXPECT_EQ(Prefs().GetInt("LEVEL_NOW_PLAY"), 1);
    // While the level runs, a complete finish report with the result game_closed lies in the
    // prefs. Leaving in the ordinary way sends the result leave instead.
    EXPECT_THAT(
        Prefs().GetString("Finish_Leave_Event"),
        testing::MatchesRegex(R"(\{"level_number":1,"level_name":"level1_3","level_count":1,"level_diff":"normal",)"
                              R"("level_loop":0,"level_random":0,"level_type":"campaign","result":"game_closed",)"
                              R"("time":[0-9]+,"progress":70,"level_continue":0\})"));

    EnterAgain();
    const Json finish = Reported("level_finish").at(0);
    EXPECT_EQ(finish["result"], "leave");
    EXPECT_EQ(finish["escort_formation"], "1: - | 2: - | 3: - | 4: - | 5: archer1 [2] | 6: -");
    // Index 1 is the second entry: level_count has risen to 2, while the events meant for a first
    // start stay at one.
    const Json start = Reported("level_start").at(1);
    EXPECT_EQ(start["level_number"], 1);
    EXPECT_EQ(start["level_count"], 2);
    EXPECT_EQ(start.size(), 8u);
    EXPECT_EQ(Reported("level_start_first").size(), 1u);
    EXPECT_EQ(Reported("level_start_level1_3").size(), 1u);
}

TEST_F(LevelRun, TheEndPaysItsSharesAndTheBonusOnce) {
    Enter(kQuietWaves, [] {
        GiveResearch(Research::GoldBonus, 10);
        Db().perks[PerkIndex::TreasureHunter].isCompleted = true;
        State().buffGold = true;
        State().buffGoldTimer = 1000;
    });
    // The buff adds its percentage of the 1000 gold collected, and 1000 * x / 100 is 10 * x.
    const int total = 1174 + static_cast<int>(10 * Db().GetBuffEffectValue(BuffIndex::Gold));
    Bag& bag = *Bag::Instance();
    bag.AddGold(1000, true);
    bag.AddGem(9, true);
    WearEffect(ItemIdent::kGoldenBowl, 50);
    // Three calls here must pay nothing extra: the bonus asked for before the end, the second
    // EndLevel, and the bonus call with false. The gold therefore stands at exactly one total.
    Level().SendGoldBonusToPlayer(true);
    // 3600 + 2 * 60 + 5 = 3725, so the panel reads 1:02:05 and drops the fraction.
    Level().levelTime = 3725.6f;
    Level().EndLevel(true, false);
    Level().EndLevel(false, false);
    Level().SendGoldBonusToPlayer(false);
    EXPECT_EQ(bag.gold, total);
    Wait(1);
    EXPECT_EQ(TextAt("LevelTime/Icon/_value"), "1:02:05");
    EXPECT_EQ(TextAt("GoldPanel/_count"), std::to_string(total));

    Press("GameUI.EndPanelGetGoldBonus");
    // The press has already paid the bonus, half the total in whole gold, so this repeated call
    // must add nothing.
    Level().SendGoldBonusToPlayer(true);
    EXPECT_EQ(bag.gold, total + total / 2);
    EXPECT_EQ(TextAt("GoldPanel/_bonus"), fmt::format("+{}", total / 2));
    EXPECT_EQ(PassPoints(), 11);

    EnterAgain();
    Level().EndLevel(true, false);
    Wait(1);
    EXPECT_FALSE(IsActive("GoldPanel/_bonus"));
    EXPECT_TRUE(CanPress("GameUI.EndPanelGetGoldBonus"));
    // The first victory brought 11 points and this repeated one adds 3.
    EXPECT_EQ(PassPoints(), 14);
    EXPECT_LT(TheWorld().bestTime, 10);
}

TEST_F(LevelRun, OnlyAFirstVictoryAndADefeatLeaveNoticesInTheHub) {
    Enter();
    // Starts and ends inside the level, so calls can be chained. A notice that appears is pressed
    // away before going back, and the result says whether there was one.
    const auto endAndSee = [this](bool isVictory, const char* notice) {
        Level().EndLevel(isVictory, false);
        GoHomeFromLevel(*this);
        Wait(2);
        const bool isShown = CanPress(notice);
        if (isShown) Press(notice);
        GoToLevel(*this, kWorld);
        return isShown;
    };
    EXPECT_TRUE(endAndSee(false, "HubAdviceAfterLevelLose.ClickClose"));
    EXPECT_TRUE(endAndSee(true, "HubLevelCompleteNotification.TakeReward"));
    EXPECT_FALSE(endAndSee(true, "HubLevelCompleteNotification.TakeReward"));
}

TEST_F(LevelRun, ADefeatKeepsRecordsAndNamesANewOne) {
    Enter(GoblinWaves("[[goblin: 2], [goblin: 6]]"));
    // The two waves hold 8 goblins, so 2 kills are 25 percent and 4 are 50, which beats the first
    // try by 25. The last try, with 1 kill, must lower neither record, and the restart shows that
    // both were saved.
    const auto loseAfter = [this](int kills) {
        Level().StartAdventure();
        KillAsTheyCome(kills);
        Hero().Hit(1000);
        Wait(1);
    };
    loseAfter(2);
    EXPECT_FALSE(IsActive("_newRecordText")) << "the first try beats nothing";
    EXPECT_EQ(TextAt("Sectors/Icon/_value"), "1");
    EXPECT_EQ(TheWorld().bestSector, 2);
    EnterAgain();
    loseAfter(4);
    EXPECT_THAT(TextAt("_newRecordText"), testing::HasSubstr("25"));
    EnterAgain();
    loseAfter(1);

    RestartGame(*this);
    EXPECT_EQ(TheWorld().maxCompleteProgress, 50);
    EXPECT_EQ(TheWorld().bestSector, 2);
    EXPECT_FALSE(TheWorld().isCompleted);
}

TEST_F(LevelRun, AfterTheEndNothingIsHitBookedOrLeftBehind) {
    Enter();
    Hire("archer1", 4);
    Level().StartAdventure();
    // Sets a speed other than 1, so that the check of the scale at the end means something.
    Level().SetGameSpeed(4);
    Spawn({}).Death();
    Enemy& target = Spawn({.type = WaveEnemy::Type::Boss, .at = {0, 0, 5}});
    WaitUntil([] { return Level().effectContainer->Find("Arrow") != nullptr; });
    // A step that lasts for the run, which the end of the level has to take back.
    Db().heroUpgrades[HeroUpgrade::Health].RuntimeStepUp();
    const int coins = Level().coins;

    // The fatal contact ends the level before the enemy has died of it.
    Spawn({.at = {0, 0, 1}, .power = 1000});
    Spawn({.at = {1, 0, 1}});
    // The boss is destroyed with the level's end, so the reference must not be used after the
    // step. The handle can still be asked and turns false.
    Handle<Enemy> boss = &target;
    Step();
    EXPECT_TRUE(Level().endLevelComplete);
    // The one death is that of the goblin killed above; the two enemies touching the hero in the
    // last frame are not booked.
    EXPECT_EQ(Level().totalEnemyDied, 1);
    EXPECT_EQ(Level().coins, coins);
    EXPECT_EQ(Hero().hp, 0);
    EXPECT_FALSE(boss);
    EXPECT_EQ(Hero().GetGuardsCount(), 0);
    EXPECT_EQ(Level().effectContainer->ChildCount(), 0);
    EXPECT_FALSE(Level().playerStopZone->isStopping);
    EXPECT_EQ(State().GetTotalTempParamUpgradesCount(), 0);
    EXPECT_EQ(Time::Scale(), 1);
}

/// With only enough guards to fell the bosses, every other enemy has to meet the hero.
class EveryWorld : public FieldFixture, public testing::WithParamInterface<int> {};

TEST_P(EveryWorld, EndsAtTopSpeedOnASlowDeviceWithNobodySlippingPast) {
    StartInLevel(*this, GetParam());
    Level().SetGameSpeed(4);
    const bool slowed = GetParam() % 2 == 0;
    if (slowed) Give(Db().heroUpgrades[HeroUpgrade::EnemySlow], 85);
    // Full evasion keeps the hero alive, so the run can reach the end of the last wave.
    Hero().evasion = 100;
    Level().StartAdventure();
    for (int frame = 0; !Level().endLevelComplete; ++frame) {
        ASSERT_LT(frame, 20000) << "stuck in wave " << Level().WaveIndex();
        // Long frames at top speed move everything in big strides, in which an enemy could skip
        // the contact with the hero. One found more than 2 behind him has slipped past.
        GetScene().Step(0.05f);
        for (const Node* node : Level().enemyContainer->Children()) {
            if (!node->IsActive()) continue;
            ASSERT_GT(node->Position().z, Hero().node->Position().z - 2) << node->name;
            // A boss that guards have engaged drops to 1 health, so the next blow fells it.
            if (Enemy& enemy = node->Require<Enemy>(); enemy.IsBoss() && !enemy.guards.empty()) enemy.hp = 1;
        }
        // Slot 0 is filled while the hero is stopped and emptied when he moves on. The two states
        // differ for a moment after each change, and then one of the branches runs. The cast to
        // void gives both branches the same type.
        if (Level().playerStopZone->isStopping != (Hero().guards[0] != nullptr)) {
            Hero().guards[0] ? Hero().guards[0]->RemoveFromEscort() : void(Hire("swordsman1", 0));
        }
    }
    EXPECT_EQ(Level().GetLevelProgressCount(), 100);
}

INSTANTIATE_TEST_SUITE_P(Campaign, EveryWorld, testing::Range(0, int{WorldIndex::Count}));
