/*
 * Brings a game under test to a known view: the hub, a level or the first run. Each way steers the
 * game through Playtest and then runs it until the game's own state, or the activity of the
 * LoadingPanel node, shows that the view is there. The prepared progress is written straight into
 * the game's singletons and Prefs, after Start and before the wait for the game to start. Only
 * then is it saved.
 */
#include "tools/playtest/Boot.h"

#include "state/boot/LoadingPanel.h"
#include "state/database/BD.h"
#include "state/items/Bag.h"
#include "state/player/Provider.h"
#include "state/save/SaveFormat.h"
#include "state/save/SaveGame.h"

namespace {

constexpr double kFadeInSeconds = 0.7;

LoadingPanel& Transition(Playtest& game) {
    return game.GetScene().Root().At<LoadingPanel>("LoadingPanel");
}

void CompleteWorld(World& world) {
    world.isCompleted = true;
    world.playedCount = 1;
    world.maxCompleteProgress = 100;
    // A world with 10 waves gets 10 in both fields.
    world.bestSector = world.wavesCleared = static_cast<int>(world.waves.size());
}

void Prepare(const PreparedProfile& profile) {
    Prefs().SetInt("GDPR", 1);
    if (profile.lessonsGiven) {
        for (const char* lesson : {"FLY_TUTORIAL", "MERGE_TUTORIAL", "CLICK_ON_GUARD_TUTORIAL"}) {
            Prefs().SetInt(lesson, 1);
        }
    }
    // The last world is included, and an index below WorldIndex::Tutorial completes none.
    for (int i = WorldIndex::Tutorial; i <= profile.lastCompletedWorld; ++i) {
        CompleteWorld(*BD::Instance()->worlds.at(i));
    }
    Bag::Instance()->gold = profile.gold;
    Bag::Instance()->gem = profile.gems;
    Provider::Instance()->showAds = profile.showAds;
    // Runs last, so that it can override what was set above.
    if (profile.prepare) profile.prepare();
}

}  // namespace

void StartInHub(Playtest& game, const PreparedProfile& profile) {
    game.Start();
    // An empty save file leads to the hub and leaves the prepared state alone, which spares loading the scene twice.
    if (!Device::Current().files.Replace(SaveFormat::kFileName, "<GameData/>")) {
        throw PlaytestError("the profile cannot be written");
    }
    Prepare(profile);
    WaitForGameStart(game);
    // Until this call the file holds only the empty element written above, not the prepared
    // progress.
    SaveGame::Instance()->SAVE();
}

void StartInLevel(Playtest& game, int worldIndex, const PreparedProfile& profile) {
    StartInHub(game, profile);
    GoToLevel(game, worldIndex);
}

void GoToLevel(Playtest& game, int worldIndex) {
    Transition(game).StartTransition(false, worldIndex);
    WaitForTransition(game);
}

void GoHomeFromLevel(Playtest& game) {
    game.WaitAndPress("GameUI.EndPanelGoToHome");
    WaitForTransition(game);
}

void StartFirstRun(Playtest& game) {
    game.Start();
    game.WaitAndPress("StartScene.ConfirmGDPR");
    WaitForGameStart(game);
}

void RestartGame(Playtest& game, double secondsLater) {
    game.Restart(secondsLater);
    WaitForGameStart(game);
}

void WaitForGameStart(Playtest& game) {
    game.WaitUntil([] { return Provider::Instance()->gameStarted; }, Playtest::kPatienceSeconds, "the game to start");
    game.Wait(kFadeInSeconds);
}

// Two waits are needed, since a panel that is not yet active would pass for a finished transition.
// If it is already active, the first wait is met at once.
void WaitForTransition(Playtest& game) {
    const Node& panel = *Transition(game).node;
    game.WaitUntil([&] { return panel.IsActive(); }, Playtest::kPatienceSeconds, "a transition to begin");
    game.WaitUntil([&] { return !panel.IsActive(); }, Playtest::kPatienceSeconds, "the transition to end");
}

void WatchAd(Playtest& game) {
    game.WaitUntil([&] { return game.CanPress("AdStandIn.Close"); }, Playtest::kPatienceSeconds, "an advertisement");
    // The time comes from the advertisement itself; a reward time of 5 gives a wait of 5.1
    // seconds.
    game.Wait(game.Get("AdStandIn.rewardTime").get<double>() + 0.1);
    game.Press("AdStandIn.Close");
    game.Wait(0.2);
}
