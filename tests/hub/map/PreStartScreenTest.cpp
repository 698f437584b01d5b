/*
 * Drives the pre-start screen from the hub and checks which level it offers and when a sector
 * reward is paid. The first test wins levels one at a time by writing to the shared Db worlds,
 * then reopens the map to see the selection move on. The second raises bestSector to a reward's
 * target and claims again after a restart.
 */
#include "tests/state/StateFixture.h"

namespace {

constexpr const char* kCloseMiniGamesNotice = "HubMiniGamesManager.HideMiniGamesEnabledNotification";

class PreStartScreenTest : public StateFixture {
protected:
    void OpenMap() {
        Press("HubUI.ClickButtonPlay");
        if (CanPress(kCloseMiniGamesNotice)) Press(kCloseMiniGamesNotice);
        if (IsActive("HubUI/PlaySelector")) WaitAndPress("PlaySelector.ClickToMainStory");
        Wait(0.5);
    }
};

TEST_F(PreStartScreenTest, OpensOnTheFirstLevelNotWonAndLocksThoseAfterIt) {
    StartInHub(*this);
    for (int position = 0; position < 8; ++position) {
        SCOPED_TRACE(position);
        OpenMap();
        // Four levels make a region, so position 5 is region 1, level 1.
        EXPECT_EQ(Get("PreStartScreen.currRegion"), position / 4);
        EXPECT_EQ(Get("PreStartScreen.currLevel"), position % 4);
        EXPECT_EQ(IsActive("Landscapes/Region2"), position >= 4);
        EXPECT_TRUE(CanPress("PreStartScreen.ClickToTrip"));

        Press("PreStartScreen.SwitchRegion(1)");
        Press("PreStartScreen.ButtonSelectLevel(0)");
        // The first level of the second region is position 4, so it can be started once positions
        // 0 to 3 are won.
        EXPECT_EQ(CanPress("PreStartScreen.ClickToTrip"), position >= 4);
        Press("PreStartScreen.HideScreen");
        Db().worlds.at(WorldIndex::FirstCampaign + position)->isCompleted = true;
    }
    OpenMap();
    Press("PreStartScreen.ClickToTrip");
    EXPECT_EQ(TextAt("Repeat/Window/Path/Text"), "Ash Fields");
    WaitAndPress("PreStartScreen.StartTrip");
    EXPECT_EQ(Get("LoadingPanel.targetLevelIndex"), 9);
}

TEST_F(PreStartScreenTest, ASectorRewardIsPaidOnceItIsReachedAndOnlyOnce) {
    StartInHub(*this);
    World& world = *Db().worlds.at(WorldIndex::FirstCampaign);
    const SectorReward reward = world.sectorRewards[1];
    world.bestSector = reward.targetSector - 1;
    OpenMap();
    EXPECT_FALSE(CanPress("PreStartScreen.ButtonGetPathReward(1)"));
    // Invoke reaches the method although its button cannot be pressed, so the method itself has to
    // refuse to pay.
    Invoke("PreStartScreen.ButtonGetPathReward(1)");
    EXPECT_EQ(Get("Bag.gold"), 0);

    world.bestSector = reward.targetSector;
    Press("PreStartScreen.ButtonSelectLevel(0)");
    Press("PreStartScreen.ButtonGetPathReward(1)");
    Wait(1);
    EXPECT_EQ(TextAt("Reward/Window/_count"), "x" + std::to_string(reward.rewardCount));

    RestartGame(*this);
    OpenMap();
    EXPECT_TRUE(IsActive("Levels/Level1/Indicator"));
    EXPECT_FALSE(CanPress("PreStartScreen.ButtonGetPathReward(1)"));
    Invoke("PreStartScreen.ButtonGetPathReward(1)");
    // Exactly one rewardCount after the restart shows that both the gold and the claim were saved.
    EXPECT_EQ(Get("Bag.gold"), reward.rewardCount);
}

}  // namespace
