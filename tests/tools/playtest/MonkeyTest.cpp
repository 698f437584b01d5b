/*
 * Lets the monkey loose on the game and checks three things: it finds no problem from ordinary
 * starts, equal seeds give equal save files, and its detectors speak up when a state is broken on
 * purpose. SavesOf collects the save file through the beforeAction hook, so that two runs can be
 * compared step by step.
 */
#include "level/GameLevel.h"
#include "state/items/Bag.h"
#include "state/save/SaveFormat.h"
#include "tests/support/GameFixture.h"
#include "tools/playtest/Boot.h"
#include "tools/playtest/monkey/Coverage.h"
#include "tools/playtest/monkey/Monkey.h"
#include "tools/playtest/monkey/Profiles.h"
#include "tools/playtest/runs/Run.h"

namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

TEST(MonkeyRun, BreaksNothingFromAnyProfile) {
    const Json report = RunMonkey({.actions = 6000});
    EXPECT_EQ(report["actions"], 6000);
    EXPECT_TRUE(report["problems"].empty()) << report["problems"].dump(1);
    // More than half of what is bound must have been pressed: of 101, at least 51.
    EXPECT_GT(report["coverage"]["pressed"].get<int>(), report["coverage"]["bound"].get<int>() / 2);
}

/// The save file after each action that changed it.
std::vector<std::string> SavesOf(const MonkeyProfile& profile, uint32_t seed, bool drawing) {
    constexpr int kActionsToAPicture = 25;
    Playtest game({.seed = seed, .size = {270, 480}});
    profile.start(game);
    const TemporaryFolder pictures;
    Coverage coverage;
    Monkey monkey(game, coverage);
    std::vector<std::string> saves;
    int actions = 0;
    monkey.beforeAction = [&](const std::string&) {
        // Drawing is the one difference between the two runs compared, so it must leave the random
        // numbers and the save alone.
        if (drawing && ++actions % kActionsToAPicture == 0) game.Execute("shot " + pictures.Path() + "/shot.png");
        const std::string save = game.GetDevice().files.Read(SaveFormat::kFileName).value_or("");
        // Only neighbours are compared: A, A, B, A is kept as A, B, A.
        if (saves.empty() || save != saves.back()) saves.push_back(save);
    };
    monkey.Play(1200);
    return saves;
}

TEST(Replay, TheSameSeedAndInputGiveTheSameSaveFileDrawnOrNot) {
    for (const MonkeyProfile& profile : MonkeyProfiles()) {
        const std::vector<std::string> saves = SavesOf(profile, 5, false);
        // Without this, two runs that saved nothing would agree and pass.
        EXPECT_GT(saves.size(), 3u) << profile.name;
        // Compared inside EXPECT_TRUE, so a mismatch prints the profile's name and not two lists
        // of whole save files.
        EXPECT_TRUE(SavesOf(profile, 5, true) == saves) << profile.name;
    }
}

using MonkeyTest = GameFixture;

TEST_F(MonkeyTest, SeesDebtsAndAGameLeftFrozen) {
    StartInLevel(*this, WorldIndex::Of(0, 2));
    Invariants invariants;
    // The untouched level must be clean first, so that the messages below can only come from the
    // changes made here.
    EXPECT_THAT(invariants.Broken(*this), IsEmpty());

    Bag::Instance()->gold = Bag::Instance()->gem = GameLevel::Instance()->coins = -1;
    Time::SetScale(0);
    Time::SetHeld(true);
    // ElementsAre wants exactly these five messages in this order.
    EXPECT_THAT(invariants.Broken(*this), testing::ElementsAre(HasSubstr("gold"), HasSubstr("gems"), HasSubstr("coins"),
                                                               HasSubstr("stands still"), HasSubstr("held")));
}

TEST_F(MonkeyTest, SeesALevelThatGetsNoFurther) {
    StartInLevel(*this, WorldIndex::Of(0, 2));
    Invariants invariants;
    GameLevel::Instance()->StartAdventure();
    // With the enemies switched off the level cannot move on, and the wait has to outlast the
    // patience of Invariants.
    GameLevel::Instance()->enemyContainer->SetActive(false);
    Wait(130);
    EXPECT_THAT(invariants.Broken(*this), Contains(HasSubstr("no further")));
}

TEST_F(MonkeyTest, SeesAScreenWithNoWayOut) {
    Coverage coverage;
    Monkey monkey(*this, coverage);
    StartInHub(*this);
    // Whatever restart comes between, the hub keeps its panels and lacks its play button.
    monkey.beforeAction = [&](const std::string&) { NodeAt("Menu/ButtonSTART").SetActive(false); };
    EXPECT_THAT(monkey.Play(2000), Contains(HasSubstr("no way leads back")));
}

}  // namespace
