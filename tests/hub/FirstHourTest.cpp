/*
 * Plays the start of the game as a new player would: the consent and lessons, the tutorial level,
 * the hub's guided steps, the first campaign level and its rewards. Small helpers press a control
 * only if it is there, and one loop uses them to fight a level to its end whatever the screen
 * offers at that moment. The steps must keep their order, since each one relies on what the one
 * before has opened. At the end a snapshot of the progress is compared with one taken after a
 * restart.
 */
#include "level/GameLevel.h"
#include "tests/state/StateFixture.h"
#include "tools/playtest/Lessons.h"

namespace {

// Bounds the fight loop, so a level that never ends fails the check after it instead of hanging
// the test.
constexpr double kLongestLevelSeconds = 900;

/// A new player, who has nothing but a finger.
class FirstHourTest : public StateFixture {
protected:
    void PressInTurn(std::initializer_list<const char*> controls) {
        for (const char* control : controls) WaitAndPress(control);
    }

    bool PressIfThere(const std::string& control) {
        // A missing control is an ordinary answer here, not a failure, because the caller does not
        // know what the screen offers.
        if (!CanPress(control)) return false;
        Press(control);
        Wait(0.4);
        return true;
    }

    /// Hires into the slot, or trains the guard who stands there, if the coins allow it.
    void Reinforce(int slot, int kind) {
        if (!IsActive("Content/ESCORT")) PressIfThere("GameUI/Menu/ESCORT");
        // Without the slot there is nothing to hire into, so the rest is skipped.
        if (!PressIfThere(fmt::format("EscortFormation/Slots/Slot{}", slot))) return;
        // An empty slot leads to the purchase and a taken one to the upgrade. Both are tried, and
        // then both closing buttons, and those that do not apply are passed over.
        PressIfThere(fmt::format("EscortPanel.BuyGuard({})", kind));
        PressIfThere("EscortPanel.ButtonUpgradeGuard");
        PressIfThere("EscortPanel.HideBuyPanel");
        PressIfThere("EscortPanel.HideGuardInfoPanel");
    }

    /// One end of the way that the merge lesson's hand shows.
    int SlotOfHand(const std::string& end) { return Get("TutorialMergeFinger." + end).get<std::string>().back() - '0'; }

    void FightToTheEnd() {
        // Turns walk through this list and start again, so turn 5 takes entry 5 % 4 = 1 and
        // returns to slot 4 to train its archer.
        constexpr std::array<std::pair<int, int>, 4> kEscort{
            {{0, GuardIndex::Swordsman}, {4, GuardIndex::Archer}, {1, GuardIndex::Swordsman}, {5, GuardIndex::Archer}}};
        const double limit = Time::RealElapsed() + kLongestLevelSeconds;
        for (size_t turn = 0; !GameLevel::Instance()->endLevelComplete && Time::RealElapsed() < limit; ++turn) {
            std::apply([&](int slot, int kind) { Reinforce(slot, kind); }, kEscort[turn % kEscort.size()]);
            // The merge lesson can appear in the middle of the fight, so it is looked for in each
            // turn. The slot number is the last character of the name that the hand points at.
            if (PressIfThere("Tutorial.StartMergeFingerAnimation")) {
                DragGuard(*this, SlotOfHand("fromSlot"), SlotOfHand("toSlot"));
            }
            // Play is started again whenever it has stopped, after the escort has had its turn.
            if (!GameLevel::Instance()->isPlaying) PressIfThere("GameLevel.SwitchPlayable");
            Wait(1);
        }
    }

    /// This player buys no upgrade, and whether that is enough is the balance's business.
    void WeakenEnemies(World& world) {
        for (Wave& wave : world.waves) {
            for (WaveEnemy& enemy : wave.enemies) enemy.hp = 1;
        }
    }

    Json Progress() {
        Json progress;
        for (const char* field :
             {"Bag.gold", "Bag.gem", "Provider.leadership", "BD.worlds[2].isCompleted", "BD.worlds[2].bestSector",
              "BD.worlds[2].playedCount", "BD.worlds[2].sectorRewards"}) {
            progress[field] = Get(field);
        }
        // Items are compared by ident, since the pointers mean nothing after a restart. An empty
        // bag leaves the key out altogether.
        for (const GameItem* item : Wallet().Items()) progress["items"].push_back(item->ident);
        return progress;
    }
};

TEST_F(FirstHourTest, FromConsentToTheFirstCastleAndEverythingIsKept) {
    StartFirstRun(*this);
    FollowLesson(*this);
    WaitForLesson(*this);
    FollowLesson(*this);
    EXPECT_THAT(Invoke("GameLevel.GetEscortFormationStringInfo").dump(), testing::ContainsRegex("[Aa]rcher"));
    FightToTheEnd();
    ASSERT_EQ(Get("BD.worlds[1].isCompleted"), true);
    GoHomeFromLevel(*this);

    World& world = *Db().worlds.at(WorldIndex::FirstCampaign);
    // This has to happen before the level is entered, so that its enemies are made from the
    // changed entries.
    WeakenEnemies(world);
    const int leadership = Get("Provider.leadership");
    PressInTurn({"HubTutorial.HideAfterTutorLevelPanel", "HubTutorial.UpgradesTutorialNextStep",
                 "HubTutorial.UpgradesTutorialNextStep", "HubTutorial.EndUpgradesTutorial"});
    EXPECT_EQ(Get("Provider.leadership"), leadership + 1);
    // In each step the helping hand must be shown before the press and gone after it, so it
    // neither leads to the wrong button nor stays behind.
    for (const auto& [hand, control] :
         {std::pair{"UPGRADE/Window/ButtonClose/CloseHelper", "UPGRADE/Window/ButtonClose"},
          {"ButtonSTART/Helper", "HubUI.ClickButtonPlay"},
          {"ButtonStart/Helper", "PreStartScreen.ClickToTrip"}}) {
        EXPECT_TRUE(IsActive(hand)) << hand;
        WaitAndPress(control);
        EXPECT_FALSE(IsActive(hand)) << hand;
    }
    WaitForTransition(*this);

    WaitAndPress("Tutorial.HideCurrencyHelpPanel");
    FightToTheEnd();
    ASSERT_EQ(Get("BD.worlds[2].isCompleted"), true);
    GoHomeFromLevel(*this);

    // The sum starts from the gold held before any reward is claimed. The world's own reward is
    // added here, and the sector rewards as they are collected.
    int expectedGold = Wallet().gold + world.completeReward.gold;
    PressInTurn({"HubLevelCompleteNotification.TakeReward", "HubUI.ClickButtonPlay",
                 "HubMiniGamesManager.HideMiniGamesEnabledNotification", "PlaySelector.ClickToMainStory",
                 "PreStartScreen.ButtonSelectLevel(0)"});
    for (const SectorReward& reward : world.sectorRewards) {
        PressInTurn({"PreStartScreen.ButtonGetPathReward", "Reward/Window/ButtonOk"});
        // Gem rewards are claimed as well but do not enter the gold sum.
        if (reward.sectorRewardType == SectorReward::SectorRewardType::Gold) expectedGold += reward.rewardCount;
    }
    EXPECT_EQ(Wallet().gold, expectedGold);
    // The single item is the random one that comes with the world's first victory.
    EXPECT_EQ(Wallet().Items().size(), 1);

    const Json progress = Progress();
    RestartGame(*this);
    EXPECT_EQ(Progress(), progress);
    EXPECT_TRUE(CanPress("HubUI.ClickButtonPlay"));
}

}  // namespace
