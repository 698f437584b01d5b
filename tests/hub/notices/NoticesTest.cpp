/*
 * Checks the notices the hub shows after a level: the first victory reward, the welcome gift, the
 * advice after a defeat and the pointing hands of the welcome tutorial. Gifts are prepared, the
 * game is restarted so that they have to come back from disk, and then they are taken. Repeated
 * calls, further restarts and simulated crashes check that payment happens once. CrashWhileTaking
 * does this by choosing which save file the next start will find.
 */
#include "hub/HubUI.h"
#include "hub/notices/HubLevelCompleteNotification.h"
#include "hub/notices/HubTutorial.h"
#include "tests/state/StateFixture.h"
#include "tests/support/HandChecks.h"

namespace {

class NoticesTest : public StateFixture {
protected:
    /// Takes a gift and starts again from what a crash in that frame leaves on the disk.
    void CrashWhileTaking(const std::function<void()>& take, bool afterTheSave) {
        // The old save has to be read before the gift is taken, since taking it may overwrite the
        // file.
        const std::string oldSave = ReadFile(kSaveFile);
        take();
        const std::string save = afterTheSave ? ReadFile(kSaveFile) : oldSave;
        // Preferences come from after the taking in both cases. A gift marked as taken there but
        // paid in the save would be lost when the old save is restored.
        const std::string preferences = ReadFile("preferences.json");
        Close();
        // The files are written back after Close, so nothing saved while closing reaches the next
        // start.
        WriteFile(kSaveFile, save);
        WriteFile("preferences.json", preferences);
        Start();
        WaitForGameStart(*this);
    }
};

TEST_F(NoticesTest, AFirstVictorysRewardOutlastsTheGameAndIsPaidOnce) {
    constexpr int kWorld = 7;
    // World 6 is the last one completed, which makes winning world 7 a first victory.
    StartInLevel(*this, kWorld, {.lastCompletedWorld = kWorld - 1});
    const CompleteReward reward = Db().worlds.at(kWorld)->completeReward;
    Invoke("GameLevel.EndLevel(true, false)");
    const Json item = Get("HubLevelCompleteNotification._itemForReward.ident");
    const int gold = Get("Bag.gold");

    // A different seed would let an item drawn again after the restart differ from the one
    // recorded above, so the item has to come from the save.
    ++options.seed;
    RestartGame(*this);
    Press("HubLevelCompleteNotification.TakeReward");
    Invoke("HubLevelCompleteNotification.TakeReward");

    RestartGame(*this);
    EXPECT_FALSE(IsActive("HubUI/LevelComplete"));
    EXPECT_EQ(Get("Bag.gold"), gold + reward.gold);
    EXPECT_EQ(Get("Bag.gem"), reward.gem);
    const std::vector<GameItem*> items = Wallet().Items();
    ASSERT_EQ(items.size(), 1);
    EXPECT_EQ(items[0]->ident, item);
    EXPECT_EQ(items[0]->gradeLevel, reward.itemGradeLevel);
}

TEST_F(NoticesTest, AVictoryThatWasNotSavedLeavesNoReward) {
    StartInHub(*this);
    // The notice is prepared for a world that was never marked as completed, so after the restart
    // there is no victory to back the reward.
    HubUI::Instance()->levelCompleteNotification->Initialize(*Db().worlds.at(WorldIndex::FirstCampaign));
    RestartGame(*this);
    EXPECT_FALSE(IsActive("HubUI/LevelComplete"));
}

TEST_F(NoticesTest, TheWelcomeGiftOutlastsTheGameAndIsPaidOnce) {
    StartFirstRun(*this);
    Invoke("GameLevel.EndLevel(false, true)");
    const int gold = Get("Bag.gold");

    RestartGame(*this);
    Press("HubTutorial.HideAfterTutorLevelPanel");
    Invoke("HubTutorial.HideAfterTutorLevelPanel");

    RestartGame(*this);
    EXPECT_TRUE(CanPress("HubUI.ClickButtonPlay"));
    EXPECT_EQ(Get("Bag.gold"), gold + 500);
    EXPECT_EQ(Get("Bag.gem"), 10);
}

TEST_F(NoticesTest, ACrashOnEitherSideOfTheSaveNeitherLosesAGiftNorRepeatsIt) {
    StartInHub(*this, {.lastCompletedWorld = WorldIndex::FirstCampaign});
    World& world = *Db().worlds.at(WorldIndex::FirstCampaign);
    const int gold = 500 + world.completeReward.gold;
    HubUI::Instance()->levelCompleteNotification->Initialize(world);
    // Both gifts are left pending together, so taking one must not disturb the other.
    HubUI::Instance()->hubTutorial->PrepareWelcome();
    RestartGame(*this);

    const std::pair<const char*, std::function<void()>> gifts[] = {
        {"HubUI/LevelComplete", [] { HubUI::Instance()->levelCompleteNotification->TakeReward(); }},
        {"Tutorial/Welcome", [] { HubUI::Instance()->hubTutorial->HideAfterTutorLevelPanel(); }}};
    for (const auto& [notice, take] : gifts) {
        // The crash before the save comes first because it leaves the gift pending, ready to be
        // taken again for the crash after the save.
        CrashWhileTaking(take, false);
        ASSERT_TRUE(IsActive(notice)) << notice;
        CrashWhileTaking(take, true);
        EXPECT_FALSE(IsActive(notice)) << notice;
    }
    // Each gift was taken twice, but the first taking was rolled back with the old save, so its
    // gold counts once.
    EXPECT_EQ(Get("Bag.gold"), gold);
}

TEST_F(NoticesTest, ADefeatBringsAdviceUntilAHundredUpgradesAreBought) {
    StartInHub(*this);
    const auto loseWith = [&](int upgrades) {
        Db().heroUpgrades.at(0).staticStep = 50;
        // The steps are split over two parameters, 50 + 50 or 50 + 49, so the limit has to be met
        // by their sum.
        Db().heroUpgrades.at(1).staticStep = upgrades - 50;
        Press("HubUI.ClickButtonPlay");
        WaitAndPress("PreStartScreen.ClickToTrip");
        WaitForTransition(*this);
        Invoke("GameLevel.EndLevel(false, true)");
        Invoke("LoadingPanel.StartTransition(true, 0)");
        WaitForTransition(*this);
    };
    loseWith(100);
    EXPECT_FALSE(IsActive("HubUI/Advice"));
    loseWith(99);
    Press("HubAdviceAfterLevelLose.OpenUpgrades");
    EXPECT_TRUE(IsActive("UPGRADE"));
    EXPECT_FALSE(IsActive("HubUI/Advice"));
}

class WelcomeHands : public StateFixture, public testing::WithParamInterface<Reader> {
protected:
    void SetUp() override {
        // Size and language are set here, before the test body starts the game with them.
        options.size = GetParam().size;
        options.systemLanguage = GetParam().language;
    }
};

TEST_P(WelcomeHands, ComeDownOnWhatTheWelcomeAsksFor) {
    StartInHub(*this, {.prepare = [] { HubUI::Instance()->hubTutorial->PrepareWelcome(); }});
    int checked = 0;
    for (const char* control : {"HubTutorial.HideAfterTutorLevelPanel", "HubTutorial.UpgradesTutorialNextStep",
                                "HubTutorial.UpgradesTutorialNextStep", "HubTutorial.EndUpgradesTutorial",
                                "UPGRADE/Window/ButtonClose", "HubUI.ClickButtonPlay"}) {
        WaitAndPress(control);
        Wait(1);
        checked += ExpectHandsOnTheirControls(*this);
    }
    // The sum over the six presses must be exactly 5, so the test cannot pass by finding no hands
    // to check.
    EXPECT_EQ(checked, 5);
}

INSTANTIATE_TEST_SUITE_P(EveryReader, WelcomeHands, testing::ValuesIn(Readers()), ReaderName);

}  // namespace
