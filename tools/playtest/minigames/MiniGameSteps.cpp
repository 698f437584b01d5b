/*
 * Brings a playtest from a fresh profile to a mini-game and through a run, by pressing the same
 * buttons a person would. The steps build on each other: first the launcher, then entering a game,
 * then starting its run, then playing it. Each leaves the screen where the next one expects it, so
 * they are to be called in that order. The engine looked up by index tells when a run has begun
 * and when it is over.
 */
#include "tools/playtest/minigames/MiniGameSteps.h"

#include "state/player/Provider.h"
#include "tools/playtest/minigames/RiderPlayer.h"
#include "tools/playtest/minigames/SentryPlayer.h"
#include "tools/playtest/minigames/SnakePlayer.h"

namespace {

constexpr double kPopUpSeconds = 0.4;

void DismissPopUp(Playtest& game, const std::string& name) {
    game.Wait(kPopUpSeconds);
    // Pressed only if it can be, so a visit on which no such window appears goes on without an
    // error.
    if (game.CanPress(name + "/Window/ButtonOK")) game.Press(name + "/Window/ButtonOK");
}

}  // namespace

void StartInLauncher(Playtest& game, PreparedProfile profile) {
    // Raises the progress to the first campaign at least; a profile that is already further keeps
    // its own.
    profile.lastCompletedWorld = std::max<int>(profile.lastCompletedWorld, WorldIndex::FirstCampaign);
    StartInHub(game, profile);
    game.WaitAndPress("HubUI.ClickButtonPlay");
    DismissPopUp(game, "Notice");
}

void EnterMiniGame(Playtest& game, int index) {
    const std::string& name = MiniGameEngine(index).node->name;
    game.WaitAndPress("HubMiniGamesManager.Select" + name);
    game.WaitAndPress("HubMiniGamesManager.Start" + name + "MiniGame");
    WaitForTransition(game);
    DismissPopUp(game, "Help");
}

void StartMiniGameRun(Playtest& game, int index) {
    const MiniGames::GameEngine& engine = MiniGameEngine(index);
    game.Press(engine.node->name + "/ButtonSTART");
    game.WaitUntil([&] { return engine.isPlayed; }, Playtest::kPatienceSeconds, "the countdown");
}

void PlayMiniGame(Playtest& game, int index, float untilProgress) {
    const MiniGames::GameEngine& engine = MiniGameEngine(index);
    // The engine is asked afresh each time, so a run that is lost early ends the play as surely as
    // one that reaches the progress.
    const auto isOver = [&] { return !engine.isPlayed || engine.Progress(false) >= untilProgress; };
    switch (index) {
        case MiniGameIndex::Snake: return SnakePlayer(game).PlayUntil(isOver);
        case MiniGameIndex::Rider: return RiderPlayer(game).PlayUntil(isOver);
        case MiniGameIndex::Sentry: return SentryPlayer(game).PlayUntil(isOver);
    }
}

MiniGames::GameEngine& MiniGameEngine(int index) {
    return Provider::Instance()->miniGamesParent->Child(index).Require<MiniGames::GameEngine>();
}
