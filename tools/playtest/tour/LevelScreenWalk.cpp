/*
 * Walks the screens of a running level: the first-run lesson, the early hints, the escort panel,
 * the skill, income, hero, pause and chest panels, and both ways a level can end. Each walk is one
 * linear script that starts the game in a chosen state, presses controls by name and calls Visit
 * to audit and picture what came up. Where taps would take too long, it changes the level directly
 * through GameLevel, Player or BD. The steps depend on their order, since a press relies on the
 * panel that the steps before it left open.
 */
#include "level/GameLevel.h"
#include "level/hero/Player.h"
#include "level/road/Chest.h"
#include "level/screen/GameUI.h"
#include "platform/device/Device.h"
#include "state/database/BD.h"
#include "state/worlds/World.h"
#include "tools/playtest/Boot.h"
#include "tools/playtest/Lessons.h"
#include "tools/playtest/tour/Tour.h"

namespace {

/// Far enough into the campaign for the banner to show.
constexpr int kWorld = WorldIndex::Of(0, 2);
// Added to the level's own coins after the start, so that the hires and upgrades of the escort and
// victory walks can be paid for.
constexpr int kPlentyOfCoins = 500;
constexpr float kFatalDamage = 1e6f;

// The category goes inside quotes as the argument of the pressed call, as in
// GameUI.SwitchCategory("ESCORT"). The short wait lets the panel come up before the caller presses
// anything in it.
void Open(Tour& tour, const std::string& category) {
    tour.Press("GameUI.SwitchCategory(\"" + category + "\")");
    tour.Wait(0.3);
}

// Taps the slot twice: first to get the hire choice, then, with a guard in it, to get the upgrade
// button. The loop has no count of levels; it ends as soon as the button can't be pressed, so
// coins have to be added before the call.
void HireToTopLevel(Tour& tour, int slot) {
    const std::string tap = fmt::format("EscortPanel.ClickOnEscortSlot({})", slot);
    tour.Press(tap);
    tour.WaitAndPress("EscortPanel.BuyGuard(0)");
    tour.Press(tap);
    while (tour.CanPress("EscortPanel.ButtonUpgradeGuard")) tour.Press("EscortPanel.ButtonUpgradeGuard");
}

// Stores both counters before the chest is made, because the same statement that makes it also
// clicks it. The level walk passes 2 and 0 for one form of the reward panel, then 1 and 2 for the
// other.
void OpenChest(int bothCount, int giveCount) {
    Prefs().SetInt("CHESTS_BOTH_BUTTON", bothCount);
    Prefs().SetInt("CHESTS_GIVE_BUTTON", giveCount);
    Template<Chest>(Data("level/chest")).Make(*GameLevel::Instance()->effectContainer).ClickOnChest();
}

}  // namespace

TOUR_WALK(tutorial) {
    StartFirstRun(tour);
    int step = 0;
    // Holds step by reference, so both FollowLesson calls share one count: the first picture is
    // step-01, and the second lesson goes on from where the first stopped instead of overwriting
    // its pictures.
    const auto visit = [&] { tour.Visit(fmt::format("step-{:02}", ++step)); };
    FollowLesson(tour, visit);
    tour.Visit("march", 8);
    WaitForLesson(tour);
    FollowLesson(tour, visit);
    tour.Visit("resumed");
}

TOUR_WALK(hints) {
    StartInLevel(tour, WorldIndex::FirstCampaign);
    tour.Visit("currencies");
    tour.Press("Tutorial.HideCurrencyHelpPanel");
    tour.Visit("menu");
    Open(tour, "ESCORT");
    tour.Visit("slot");
    tour.Press("EscortPanel.ClickOnEscortSlot(0)");
    tour.Visit("hire");
    tour.Press("EscortPanel.BuyGuard(0)");
    tour.Visit("march");
    tour.Press("GameLevel.SwitchPlayable");
    Open(tour, "ESCORT");
    // The hint appears only through play, so this waits for the fight instead of a fixed time; the
    // text names what was awaited.
    tour.WaitUntil([&] { return tour.IsActive("HERO/Hint_Health"); }, 120, "the first wave to be cleared");
    tour.Visit("health");
    Open(tour, "HERO");
    tour.Visit("health-button");
}

TOUR_WALK(escort) {
    // Completing the world just before kWorld makes kWorld the next one to play. Lessons are left
    // ungiven because the walk pictures the merge lesson further down.
    StartInLevel(tour, kWorld, {.lastCompletedWorld = kWorld - 1, .gold = 1480, .gems = 86, .lessonsGiven = false});
    GameLevel::Instance()->AddCoins(kPlentyOfCoins);
    Open(tour, "ESCORT");
    tour.Press("EscortPanel.ClickOnEscortSlot(4)");
    tour.Visit("hire");
    tour.Press("EscortPanel.BuyGuard(1)");
    tour.Visit("formation", 1);
    tour.Press("EscortPanel.ClickOnEscortSlot(4)");
    tour.Visit("guard");
    tour.PressKey("Escape");
    tour.Press("EscortPanel.ClickOnEscortSlot(6)");
    tour.Visit("reserve");
    tour.PressKey("Escape");
    tour.Press("Tutorial.ShowLeadershipHelpPanel");
    tour.Visit("leadership");
    tour.PressKey("Escape");

    // Slots 0 and 3 both get a guard at the top level, because DragGuard later drags the one onto
    // the other to merge them.
    HireToTopLevel(tour, 0);
    tour.PressKey("Escape");
    HireToTopLevel(tour, 3);
    tour.Visit("top-level");
    tour.PressKey("Escape");
    tour.Visit("merge-lesson");
    tour.Press("Tutorial.StartMergeFingerAnimation");
    tour.Visit("merge-hand");
    DragGuard(tour, 0, 3);
    tour.Visit("merged", 0.3);
    tour.Press("EscortPanel.SwitchCategory(1)");
    tour.Visit("upgrades");
}

TOUR_WALK(level) {
    // Passed to StartInLevel as its prepare step, to put the database in the state the walk counts
    // on: a skill to use and a resurrection offer that isn't left to luck.
    const auto prepare = [] {
        BD::Instance()->skills[SkillIndex::Cure].currLevel = 0;
        BD::Instance()->worlds[kWorld]->chanceResurrectForAd = 100;
        BD::Instance()->worlds[kWorld]->maxCompleteProgress = 40;
    };
    StartInLevel(tour, kWorld, {.lastCompletedWorld = kWorld - 1, .gold = 1480, .gems = 86, .prepare = prepare});
    tour.Visit("start");
    Open(tour, "SKILLS");
    tour.Press("ActionPanel.UseSkill(0)");
    tour.Visit("skills", 3);
    Open(tour, "INCOME");
    tour.Press("IncomePanel.ButtonBuyCoins(0)");
    tour.Visit("income");
    Open(tour, "HERO");
    tour.Visit("hero");
    Open(tour, "HERO");
    tour.Press("GamePausePanel.ShowPanel");
    tour.Visit("pause");
    tour.PressKey("Escape");

    OpenChest(2, 0);
    tour.Visit("chest-both");
    tour.Press("GameUI.GetChestReward(0)");
    OpenChest(1, 2);
    tour.Visit("chest-give");
    tour.Press("GameUI.GetChestReward(1)");

    Player& hero = *Player::Instance();
    tour.Press("GameLevel.SwitchPlayable");
    hero.AddENERGY(hero.GetMaxEnergy());
    // Nine tenths of the current health, so a hero with 200 points would keep 20 if the hit lands
    // in full. That pictures the low-health state before the fatal hit below.
    hero.Hit(hero.hp * 0.9f);
    tour.Visit("low-health", 0.3);
    hero.Hit(kFatalDamage);
    tour.Visit("resurrection");
    tour.Press("GameUI.ResurrectPanelClickCancel");
    tour.Visit("defeat", 1.5);
}

TOUR_WALK(victory) {
    StartInLevel(tour, kWorld, {.lastCompletedWorld = kWorld - 1, .showAds = false});
    GameLevel::Instance()->AddCoins(kPlentyOfCoins);
    Open(tour, "ESCORT");
    HireToTopLevel(tour, 0);
    // Ends the level as won without fighting through its waves; only the end panel matters here.
    GameLevel::Instance()->EndLevel(true, false);
    tour.Visit("offer", 1);
    tour.Press("GameUI.EndPanelGetGoldBonus");
    tour.Visit("bonus");
}
