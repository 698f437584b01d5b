/*
 * Covers research in the hub: what a step costs, how slots are unlocked, how time runs and what
 * finishing early takes. Tests enter the panel with a set purse, start studies through their
 * buttons and move time with Suspend or ComeBack. One test calls the panel's methods directly to
 * check their own refusals. Slot calls count from 0, while the slot nodes count from 1.
 */
#include "hub/research/HubResearchPanel.h"
#include "tests/hub/EconomyFixture.h"

class HubResearchPanelTest : public EconomyFixture {
protected:
    HubResearchPanelTest() : EconomyFixture("RESEARCH") {}

    void Study(const std::string& ident) { Press("Content/" + ident + "/UpgradePanel/ButtonUpgrade"); }
};

TEST(InstantResearch, CostsAGemForEveryWholeMinute) {
    // Part minutes are dropped, so 179 seconds cost 2 gems, but the price never falls below 1, as
    // with half a second.
    for (const auto& [seconds, gems] : {std::pair{0.5, 1}, {61, 1}, {120, 2}, {179, 2}, {3600, 60}}) {
        EXPECT_EQ(HubResearchPanel::GetGemCountToInstantTeach({.timeToLeft = seconds}), gems) << seconds;
    }
}

TEST_F(HubResearchPanelTest, AStepTakesGoldASlotAndTime) {
    Enter({.gold = 1000, .gems = 99});
    Study("MaxHealth");
    Study("MaxEnergy");
    Press("HubResearchPanel.UnlockSlot(1)");
    // MaxHealth took 300 gold. MaxEnergy found no free slot, and 99 gems are one short of
    // unlocking the second.
    EXPECT_EQ(Wallet().gold, 700);
    EXPECT_EQ(ColorAt("Slot2/CLOSED/ButtonTeach/_price"), kRed);
    Suspend(60);
    // A step lasts three minutes: 180 less 60, and the moment already passed makes it 1:59.
    EXPECT_EQ(TextAt("Slot1/OPENED/Mechanism/TimeSlider/TimeLeft"), "0:01:59");

    Wallet().AddGem(1);
    Press("HubResearchPanel.UnlockSlot(1)");
    Study("MaxEnergy");
    EXPECT_EQ(Wallet().gem, 0);
    // With no gems this press does nothing. Just under three minutes are left, so the next one
    // takes 2 gems.
    Press("HubResearchPanel.InstantTeach(1)");
    Wallet().AddGem(2);
    Press("HubResearchPanel.InstantTeach(1)");
    EXPECT_EQ(Wallet().gem, 0);
    EXPECT_EQ(TextAt("MaxEnergy/UpgradePanel/_next"), "► +10%");

    Suspend(120);
    Step(2);
    EXPECT_FALSE(CanPress("HubResearchPanel.InstantTeach"));
    PressKey("Escape");
    ComeBack();
    EXPECT_EQ(TextAt("MaxHealth/UpgradePanel/_curr"), "+5%");
    EXPECT_EQ(Counted(Statistic::kResearches), 2);
    EXPECT_EQ(State().totalResearchesBuyed, 2);
    EXPECT_FALSE(ReportedAttribute("Researches Buyed").empty());
}

TEST_F(HubResearchPanelTest, NothingOpenRunningOrFinishedIsSoldAgain) {
    Enter({.gold = 90000, .gems = 300, .prepare = [] {
               // Slot 0 is running Defence, slot 1 is open but empty and GameSpeed is at its last
               // step, one refusal for each of the calls below.
               StartResearch(0, Research::Defence, 600);
               State().researchSlots[1].opened = true;
               Db().researches[Research::GameSpeed].currStep = Db().researches[Research::GameSpeed].steps.LastIndex();
           }});
    HubResearchPanel& panel = NodeAt("RESEARCH").Require<HubResearchPanel>();
    panel.UnlockSlot(1);
    panel.InstantTeach(1);
    panel.StartResearch(&panel.content->At("Defence"));
    panel.StartResearch(&panel.content->At("GameSpeed"));
    EXPECT_EQ(Wallet().gold, 90000);
    EXPECT_EQ(Wallet().gem, 300);
}

TEST_F(HubResearchPanelTest, ResearchGoesOnWhileTheGameIsClosed) {
    Enter({.gold = 90000});
    int step = -1;
    for (const double absence : {10 * kHour, 30 * kDay}) {
        Study("Defence");
        const double full = State().researchSlots[0].timeToLeft;
        ComeBack(300);
        EXPECT_NEAR(State().researchSlots[0].timeToLeft, full - 300, 15);
        EXPECT_NEAR(Get("Slot1/OPENED/Mechanism/TimeSlider > Slider.value").get<double>(), 1 - 300 / full, 0.03);
        ComeBack(absence);
        // However long the absence, one started step gives one step: currStep becomes 0 after ten
        // hours and 1 after thirty days.
        EXPECT_EQ(Db().researches[Research::Defence].currStep, ++step);
    }
}
