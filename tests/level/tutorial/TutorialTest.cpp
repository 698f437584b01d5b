/*
 * Plays the tutorial lessons and the campaign hints the way a player would, then checks what they
 * leave behind: guards, coins, reported events, stored settings. FollowLesson and WaitForLesson
 * carry the tests through the scripted lessons, while FollowHand goes by the hands on the screen,
 * which PointedAt collects from the node tree. In the long runs the first lesson has to be
 * finished before the flyers' lesson is waited for, and the run ends on the way home. The Hands
 * suite repeats the lesson path and the hint path for the screen sizes and languages that
 * Readers() supplies.
 */
#include "level/escort/EscortPanel.h"
#include "level/screen/GameUI.h"
#include "level/tutorial/Tutorial.h"
#include "platform/device/Device.h"
#include "platform/scene/Screen.h"
#include "platform/ui/Rect.h"
#include "services/widgets/FpsCounter.h"
#include "services/widgets/Highlight.h"
#include "tests/level/screen/ScreenFixture.h"
#include "tests/support/HandChecks.h"
#include "tools/playtest/Lessons.h"

namespace {

class Lessons : public ScreenFixture {
protected:
    // Given to WaitUntil as the limit for things that may take most of a level, such as its end or
    // the hero's death.
    static constexpr double kLevelSeconds = 400;

    void FinishFirstLesson() {
        StartFirstRun(*this);
        FollowLesson(*this);
    }

    // The level has to be over by now: at(0) throws when no level_finish was reported. The way
    // home ends with the panel that follows the tutorial level, so that one has to be closed too.
    void ExpectEndAndWayHome(const std::string& result) {
        EXPECT_EQ(Reported("level_finish").at(0)["result"], result);
        GoHomeFromLevel(*this);
        WaitAndPress("HubTutorial.HideAfterTutorLevelPanel");
    }

    /// The names of the controls that a hand points at.
    std::vector<std::string> PointedAt() {
        std::vector<std::string> names;
        NodeAt("GameUI").ForEachNode([&](const Node& node) {
            const bool isHand = node.name == "ClickHelpInformer" || node.name == "Hint_Health";
            // A hand hangs under the control it points at, so the parent's name is the answer.
            // Hands that are switched off are still visited here and have to be left out.
            if (isHand && node.IsActive()) names.push_back(node.Parent()->name);
        });
        return names;
    }

    /// A press that hires nobody leaves the hand on the guard's row; a hire moves it on to the play button.
    void ExpectHireHandToWait(const char* slot, const char* row, int kind) {
        for (const char* control : {"Menu/ESCORT", slot}) FollowHand(control);
        // The price comes from the guard's first upgrade and not from a constant, so "one coin
        // short" and "just enough" stay true when the balance changes.
        const int price = GameUI::Instance()->escortPanel->guardsForBuy[kind]->upgrades[0].cost;
        SetCoins(price - 1);
        Press(row);
        // One coin short, the press hires nobody. A hand that moved on at any press, and not at a
        // hire, would already be gone from ButtonBuy.
        EXPECT_EQ(PointedAt(), std::vector<std::string>{"ButtonBuy"});
        SetCoins(price);
        FollowHand(row);
        EXPECT_EQ(PointedAt(), std::vector<std::string>{"PLAY"});
    }

    /// Taps what the only hand points at.
    void FollowHand(const std::string& control) {
        // Only the last part of the path is compared, so "Menu/ESCORT" expects ESCORT. Without a
        // slash rfind gives npos, and npos + 1 wraps to 0, which keeps the whole name. A failed
        // ASSERT leaves this helper but not the test that called it.
        ASSERT_EQ(PointedAt(), std::vector{control.substr(control.rfind('/') + 1)});
        Press(control);
        Wait(0.2);
    }
};

TEST_F(Lessons, APlayerWhoOnlyFollowsThemWinsTheTutorialWorld) {
    FinishFirstLesson();
    EXPECT_TRUE(Level().isPlaying);
    std::string steps;
    // Joining the steps into one string checks their order and their number together: a step
    // reported twice or too early changes the text.
    for (const Json& event : Reported("tutorial_progress")) steps += event["step"].get<std::string>() + ' ';
    EXPECT_EQ(steps, "escort_1 escort_2 escort_3 escort_4_end adventure_1 ");

    WaitForLesson(*this);
    EXPECT_FALSE(Level().isPlaying);
    FollowLesson(*this);
    // The text counts slots from 1 while guards[] counts from 0, so the archer in slot 5 is
    // guards[4].
    EXPECT_EQ(Level().GetEscortFormationStringInfo(), "1: swordsman1 [1] | 2: - | 3: - | 4: - | 5: archer1 [1] | 6: -");
    EXPECT_EQ(State().leadership, Provider::kStartLeadership);
    for (const char* event : {"start_tutorial", "end_tutorial", "start_fly_tutorial", "end_fly_tutorial"}) {
        EXPECT_EQ(Reported(event).size(), 1) << event;
    }

    WaitUntil([] { return Level().endLevelComplete; }, kLevelSeconds);
    ExpectEndAndWayHome("win");
}

TEST_F(Lessons, TheTutorialWorldIsLostWithoutGuards) {
    const auto sell = [this](int slot) {
        TapSlot(slot);
        Press("EscortPanel.ButtonSellGuard");
    };
    FinishFirstLesson();
    // The swordsman goes before the flyers' lesson begins, so that only what the lesson itself
    // adds is left to sell.
    sell(0);
    WaitForLesson(*this);
    FollowLesson(*this);
    // Slot 4 may be empty after the lesson, and then there is nothing to sell. In the same way
    // Escape is pressed only if the buying panel is really open.
    if (Hero().guards[4]) sell(4);
    if (IsActive("ESCORT/BuyPanel")) PressKey("Escape");
    WaitUntil([] { return Hero().IsDead(); }, kLevelSeconds);
    // Turning the resurrection down is what lets the level end as lost.
    WaitAndPress("GameUI.ResurrectPanelClickCancel");
    ExpectEndAndWayHome("lose");
}

TEST_F(Lessons, TheTutorialWorldCanBeLeft) {
    FinishFirstLesson();
    Press("GamePausePanel.ShowPanel");
    Press("GamePausePanel.Home");
    // The level is left from the pause panel, and the normal time scale has to be back by then.
    EXPECT_EQ(Time::Scale(), 1);
    ExpectEndAndWayHome("leave");
}

TEST_F(Lessons, HighlightsSitOnTheirTargetsOnATallScreenWithTheBanner) {
    options.size = {540, 1260};
    StartFirstRun(*this);
    Screen::SetBottomInset(100);
    // Counts the highlights that were measured. Without it the test would also pass if no
    // highlight ever ran.
    int checked = 0;
    const auto check = [&] {
        NodeAt("[TUTORIAL]").ForEachNode([&](const Node& node) {
            const Highlight* highlight = node.Get<Highlight>();
            if (!highlight || !highlight->IsRunning()) return;
            const Box2 spot = Rect::BoundsOf(node);
            const Box2 target = Rect::BoundsOf(*highlight->target);
            EXPECT_TRUE(highlight->target->IsActive()) << node.Path();
            // The frame is larger than its target by the padding on each side. With a padding of
            // 10 and a target that begins at 100 the frame begins at 90, and 90 + 10 meets the
            // target again. Less than one unit of difference is allowed for.
            EXPECT_LT(glm::distance(spot.min + highlight->padding, target.min), 1) << node.Path();
            EXPECT_LT(glm::distance(spot.max - highlight->padding, target.max), 1) << node.Path();
            ++checked;
        });
    };
    FollowLesson(*this, check);
    WaitForLesson(*this);
    FollowLesson(*this, check);
    EXPECT_EQ(checked, 7);
}

TEST_F(Lessons, ASlowDeviceGetsTheLowerFrameRate) {
    Enter();
    // The limit lies between the two averages: 52 keeps the cap of 60, 51 lowers it to 30. The
    // faster case runs first, because the 30 stored by the slower one would still be there.
    for (const auto& [average, cap] : {std::pair{52, 60}, {51, 30}}) {
        Tutorial& tutorial = *Tutorial::Instance();
        tutorial.StartTutorial();
        tutorial.DialogueButtonNext();
        // The reading has to be in place before the second press, after which the cap is looked
        // at. With a single sample the average is that sample.
        tutorial.fpsCounter->lastFps = {average};
        tutorial.DialogueButtonNext();
        EXPECT_EQ(Prefs().GetInt("app_fps", 60), cap);
    }
}

TEST_F(Lessons, TheFlyersLessonEndsEarlyWhenAnArcherIsThere) {
    Enter();
    Hire("archer1", 2);
    Invoke("Tutorial.ShowFlyTutorial");
    FollowLesson(*this);
    EXPECT_TRUE(Level().isPlaying);
    // The archer stands in slot 2, not in the slot the lesson uses, and still counts: no second
    // guard joins and no gold is left over.
    EXPECT_EQ(Hero().GetGuardsCount(), 1);
    EXPECT_EQ(Wallet().gold, 0);
}

TEST_F(Lessons, TheFlyersLessonMakesRoomForAnArcherAndIsNotInterrupted) {
    Enter();
    // Three swordsmen at top level with this key at 0 would call for the merge lesson. The key
    // must still be 0 at the end, which shows that it did not cut in.
    Prefs().SetInt("MERGE_TUTORIAL", 0);
    for (const int slot : {0, 1, 2}) HireAtTopLevel("swordsman1", slot);
    SetCoins(100);
    Open("ESCORT");
    TapSlot(0);
    Invoke("Tutorial.ShowFlyTutorial");
    // Escape is pressed at each step of the lesson and must not break it off.
    FollowLesson(*this, [this] { PressKey("Escape"); });
    EXPECT_TRUE(Hero().guards[4]);
    EXPECT_EQ(State().leadership, 4);
    // Of the 100 coins 10 are left, a net cost of 90 for the lesson.
    EXPECT_EQ(Wallet().gold, 10);
    EXPECT_EQ(Prefs().GetInt("MERGE_TUTORIAL"), 0);
}

TEST_F(Lessons, HandsLeadThroughTheFirstCampaignLevel) {
    StartInLevel(*this, WorldIndex::FirstCampaign);
    EXPECT_EQ(Time::Scale(), 0);
    Press("Tutorial.HideCurrencyHelpPanel");
    for (const char* control : {"Menu/ESCORT", "Slots/Slot0", "Knight/ButtonBuy", "Menu/PLAY"}) FollowHand(control);
    // After PLAY the hands are gone for a while. The next one appears only later in the level, so
    // it has to be waited for.
    WaitUntil([this] { return !PointedAt().empty(); }, kLevelSeconds);
    for (const char* control : {"Menu/HERO", "Health/Param/Panel/ButtonUpgrade"}) FollowHand(control);
    EXPECT_TRUE(PointedAt().empty());
    EXPECT_EQ(Db().heroUpgrades[HeroUpgrade::Health].runtimeStep, 1);
}

TEST_F(Lessons, HandsLeadToAnArcherInTheSecondAndGoWithTheLevel) {
    StartInLevel(*this, WorldIndex::SecondCampaign, {.showAds = false});
    for (const char* control : {"Menu/ESCORT", "Slots/Slot4", "Archer/ButtonBuy"}) FollowHand(control);
    EXPECT_TRUE(Hero().guards[4]);
    // Entered a second time, the level must not bring the hands back, even with the escort menu
    // open.
    EnterAgain();
    Open("ESCORT");
    EXPECT_TRUE(PointedAt().empty());
}

TEST_F(Lessons, AHireHandWaitsForAHireThatHappenedInTheFirstCampaignLevel) {
    StartInLevel(*this, WorldIndex::FirstCampaign);
    Press("Tutorial.HideCurrencyHelpPanel");
    ExpectHireHandToWait("Slots/Slot0", "Knight/ButtonBuy", GuardIndex::Swordsman);
}

TEST_F(Lessons, AHireHandWaitsForAHireThatHappenedInTheSecond) {
    StartInLevel(*this, WorldIndex::SecondCampaign, {.showAds = false});
    ExpectHireHandToWait("Slots/Slot4", "Archer/ButtonBuy", GuardIndex::Archer);
}

TEST_F(Lessons, AJourneyThatALessonResumesTakesTheHandFromThePlayButton) {
    StartInLevel(*this, WorldIndex::FirstCampaign);
    Press("Tutorial.HideCurrencyHelpPanel");
    for (const char* control : {"Menu/ESCORT", "Slots/Slot0", "Knight/ButtonBuy"}) FollowHand(control);
    ASSERT_EQ(PointedAt(), std::vector<std::string>{"PLAY"});

    // The key at 0 and two swordsmen of the same kind at top level make the merge lesson due while
    // the hand still points at PLAY.
    Prefs().SetInt("MERGE_TUTORIAL", 0);
    for (Guard* guard : {&*Hero().guards[0], &Hire("swordsman1", 1)}) {
        while (!guard->IsMaxLevel()) guard->LevelUP();
    }
    TapSlot(0);
    Press("EscortPanel.HideGuardInfoPanel");
    WaitAndPress("Tutorial.StartMergeFingerAnimation");
    // Dragging the guard from slot 1 to slot 0 ends the lesson and sets the level going. PLAY was
    // never pressed, yet its hand has to go.
    DragGuard(*this, 1, 0);
    EXPECT_TRUE(Level().isPlaying);
    EXPECT_TRUE(PointedAt().empty());
}

TEST_F(Lessons, LeadershipIsSoldToTheEndOfItsListAndTheGameGoesOnAfterwards) {
    Enter();
    // Prices are looked up by the current leadership: 3 costs 150, 4 costs 400, and at 5 the list
    // ends. The 549 gold pays the first step and leaves 399, so the second press buys nothing and
    // the value stays at 4. One more coin makes 400, and the third press reaches 5.
    Db().leadershipPrice = {0, 0, 0, 150, 400};
    Wallet().AddGold(549);
    Open("ESCORT");
    Press("Tutorial.ShowLeadershipHelpPanel");
    Press("Tutorial.LeadershipHelpPanelImprove");
    Press("Tutorial.LeadershipHelpPanelImprove");
    EXPECT_EQ(TextAt("ImproveBack/_value"), "4");
    Wallet().AddGold(1);
    Press("Tutorial.LeadershipHelpPanelImprove");
    EXPECT_FALSE(CanPress("Tutorial.LeadershipHelpPanelImprove"));
    // Invoke calls the method although its button cannot be pressed. With the list at its end this
    // must neither take gold nor raise the value.
    Invoke("Tutorial.LeadershipHelpPanelImprove");

    PressKey("Escape");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Wallet().gold, 0);
    EXPECT_EQ(TextAt("EscortFormation/Hero/_value"), "0 / 5");
}

class Hands : public Lessons, public testing::WithParamInterface<Reader> {
protected:
    // The options have to be filled before a test body starts the game, so they are set here.
    void SetUp() override {
        options.size = GetParam().size;
        options.systemLanguage = GetParam().language;
    }

    // Adds up the hands that were measured, so that a run in which no hand showed up cannot pass.
    int checked = 0;
};

TEST_P(Hands, ComeDownOnWhatTheFirstLessonsAskFor) {
    StartFirstRun(*this);
    const auto check = [this] { checked += ExpectHandsOnTheirControls(*this); };
    FollowLesson(*this, check);
    WaitForLesson(*this);
    FollowLesson(*this, check);
    EXPECT_GE(checked, 7);
}

TEST_P(Hands, ComeDownOnWhatTheCampaignHintsAskFor) {
    StartInLevel(*this, WorldIndex::FirstCampaign);
    Press("Tutorial.HideCurrencyHelpPanel");
    const auto follow = [this](const char* control) {
        // The hand is measured before the tap, because the tap moves it on or removes it.
        checked += ExpectHandsOnTheirControls(*this);
        FollowHand(control);
    };
    for (const char* control : {"Menu/ESCORT", "Slots/Slot0", "Knight/ButtonBuy", "Menu/PLAY"}) follow(control);
    WaitUntil([this] { return !PointedAt().empty(); }, kLevelSeconds);
    for (const char* control : {"Menu/HERO", "Health/Param/Panel/ButtonUpgrade"}) follow(control);

    StartInLevel(*this, WorldIndex::SecondCampaign, {.showAds = false});
    for (const char* control : {"Menu/ESCORT", "Slots/Slot4", "Archer/ButtonBuy"}) follow(control);
    // One hand for each tap: four up to PLAY, two for the health upgrade and three in the second
    // level make 9.
    EXPECT_EQ(checked, 9);
}

INSTANTIATE_TEST_SUITE_P(EveryReader, Hands, testing::ValuesIn(Readers()), ReaderName);

}  // namespace
