/*
 * Walks the hub as a player meets it: the courtyard with its settings and upgrades, the map, the
 * first welcome and the notices after the last victory. Each walk starts the hub with the progress
 * that makes its screens appear, and two reach into HubUI from `prepare` to set up what play would
 * otherwise have brought about. The presses follow the way a player would go, so each relies on
 * the screen that the one before it left.
 */
#include "hub/HubUI.h"
#include "hub/notices/HubLevelCompleteNotification.h"
#include "hub/notices/HubTutorial.h"
#include "state/database/BD.h"
#include "tools/playtest/Boot.h"
#include "tools/playtest/tour/Tour.h"

namespace {

// How long Visit is given where a text is still being written out.
constexpr double kTypingSeconds = 4;
// How long Visit is given where the map is still moving.
constexpr double kRideSeconds = 2;

}  // namespace

TOUR_WALK(hub) {
    StartInHub(tour, {.gold = 1480, .gems = 86});
    tour.Visit("courtyard");
    // The game was started without a completed world, so research is still barred and pressing it
    // explains why.
    tour.Press("ButtonResearch/StopPanel");
    tour.Visit("locked");
    // This Escape leads to the question whether to quit, and ButtonStay answers it so that the
    // walk can go on.
    tour.PressKey("Escape");
    tour.Visit("quit");
    tour.Press("ButtonStay");

    tour.Press("ButtonUpgrades");
    tour.Visit("skills");
    for (const std::string page : {"HERO", "ESCORT", "INCOME"}) {
        tour.Press("HubUpgradesPanel.SwitchCategory(\"" + page + "\")");
        tour.Visit("upgrades-" + page);
    }
    tour.PressKey("Escape");

    tour.Press("ButtonSettings");
    tour.Visit("settings");
    tour.Press("Language/Button");
    tour.Visit("languages");
}

TOUR_WALK(map) {
    StartInHub(tour, {.lastCompletedWorld = WorldIndex::FirstCampaign});
    tour.Press("HubUI.ClickButtonPlay");
    // With the first campaign completed, this notice comes up before the selector and has to be
    // dismissed first. It may take a moment to appear, hence the wait.
    tour.WaitAndPress("HubMiniGamesManager.HideMiniGamesEnabledNotification");
    tour.Visit("selector");
    tour.Press("PlaySelector.ClickToMainStory");
    tour.Visit("next", kRideSeconds);
    // The first level lies within the completed campaign, so it shows as won and has a reward to
    // collect. The one chosen in the next region further down is still locked.
    tour.Press("PreStartScreen.ButtonSelectLevel(0)");
    tour.Visit("won", kRideSeconds);
    tour.Press("PreStartScreen.ButtonGetPathReward(0)");
    tour.Visit("reward");
    tour.PressKey("Escape");
    tour.Press("PreStartScreen.ClickToTrip");
    tour.Visit("repeat");
    tour.PressKey("Escape");
    tour.Press("PreStartScreen.SwitchRegion(1)");
    tour.Press("PreStartScreen.ButtonSelectLevel(3)");
    tour.Visit("locked", kRideSeconds);
}

TOUR_WALK(welcome) {
    // The callback uses HubUI::Instance(), so it works only because `prepare` runs once the hub
    // exists.
    StartInHub(tour, {.prepare = [] { HubUI::Instance()->hubTutorial->PrepareWelcome(); }});
    tour.Visit("gift");
    tour.Press("HubTutorial.HideAfterTutorLevelPanel");
    tour.Visit("gold", kTypingSeconds);
    // The same call moves the tutorial on twice, so what it shows depends on how often it was
    // pressed before.
    tour.Press("HubTutorial.UpgradesTutorialNextStep");
    tour.Visit("open", kTypingSeconds);
    tour.Press("HubTutorial.UpgradesTutorialNextStep");
    tour.Visit("buy", kTypingSeconds);
    tour.Press("HubTutorial.EndUpgradesTutorial");
    tour.Visit("leave");
    tour.Press("Window/ButtonClose");
    tour.Visit("march");
    tour.Press("HubUI.ClickButtonPlay");
    tour.Visit("set-out", kRideSeconds);
}

TOUR_WALK(notices) {
    // Sets up two notices in a row: the victory for the last world, and the closing dialogue,
    // which is pictured after the reward has been taken.
    const auto winLastLevel = [] {
        HubUI::Instance()->levelCompleteNotification->Initialize(*BD::Instance()->worlds.back());
        HubUI::Instance()->showEndGameDialoguePanel = true;
    };
    StartInHub(tour, {.lastCompletedWorld = WorldIndex::Count - 1, .prepare = winLastLevel});
    tour.Visit("victory");
    tour.Press("HubLevelCompleteNotification.TakeReward");
    tour.Visit("end-game", kTypingSeconds);
    tour.PressKey("Escape");
    // Called directly, since no level was lost in this walk and so no button leads to the advice.
    tour.Invoke("HubAdviceAfterLevelLose.Show");
    tour.Visit("advice");
}
