/*
 * Takes each mini-game from its entry in the hub list through a full run and a lost one, picturing
 * every stage. WalkThrough does this for one game, building the control names from the game's node
 * name and the picture names from its ident. The last step selects Snake again, after its runs are
 * spent, to show the panel without attempts.
 */
#include "state/player/Provider.h"
#include "tools/playtest/minigames/MiniGameSteps.h"
#include "tools/playtest/tour/Tour.h"

namespace {

// Settling time for the end panel, used after the finished run and after the lost one.
constexpr double kEndPanelSeconds = 2.2;

// The first PlayMiniGame call stops at halfWay for the "run" picture, and the second, without a
// limit, plays on to the end. A nonzero idleSeconds leaves the game running unplayed for that long
// before the picture, as Sentry does with 6.
void WalkThrough(Tour& tour, int index, float halfWay, double idleSeconds = 0) {
    const std::string name = MiniGameEngine(index).node->name;
    const std::string ident = MiniGameEngine(index).Game().ident;
    tour.WaitAndPress("HubMiniGamesManager.Select" + name);
    tour.Visit(ident + "-pre-start");
    tour.Press("HubMiniGamesManager.Start" + name + "MiniGame");
    WaitForTransition(tour);
    tour.Visit(ident + "-help");
    tour.Press("Help/Window/ButtonOK");
    tour.Visit(ident + "-ready");
    tour.Press(name + "/ButtonSTART");
    tour.Visit(ident + "-countdown", 1.4);
    tour.WaitUntil([&] { return MiniGameEngine(index).isPlayed; });
    PlayMiniGame(tour, index, halfWay);
    tour.Visit(ident + "-run", idleSeconds);
    PlayMiniGame(tour, index);
    tour.Visit(ident + "-end", kEndPanelSeconds);

    tour.Press("ButtonRepeat");
    WaitForTransition(tour);
    // This run is started but not played, so it ends by itself in defeat. The loop after the wait
    // asks for the bonus attempt button until it shows, which makes the defeat picture the same
    // each time.
    StartMiniGameRun(tour, index);
    tour.WaitUntil([&] { return !MiniGameEngine(index).isPlayed; });
    while (!tour.IsActive(name + "/End/Window/ButtonBonusAttempt")) MiniGameEngine(index).ui->ShowBonusAttemptButton(0);
    tour.Visit(ident + "-defeat", kEndPanelSeconds);
    tour.Press("ButtonHome");
    tour.WaitAndPress("HubUI.ClickButtonPlay");
}

}  // namespace

TOUR_WALK(minigames) {
    // The factor of 2 matches the two runs WalkThrough makes of each game.
    StartInHub(tour, {.lastCompletedWorld = WorldIndex::FirstCampaign, .prepare = [] {
                          // Far enough from the next interstitial for the whole walk.
                          Provider::Instance()->stepsToShowInterstitial = -2 * MiniGameIndex::Count;
                      }});
    tour.Press("HubUI.ClickButtonPlay");
    tour.Visit("notice");
    tour.Press("HubMiniGamesManager.HideMiniGamesEnabledNotification");
    tour.Visit("list");
    WalkThrough(tour, MiniGameIndex::Snake, 7);
    WalkThrough(tour, MiniGameIndex::Rider, 50);
    WalkThrough(tour, MiniGameIndex::Sentry, 55, 6);
    tour.Visit("list-spent");
    tour.Press("HubMiniGamesManager.SelectSnake");
    tour.Visit("no-attempts");
}
