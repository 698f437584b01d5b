/*
 * Lists the views that the benchmark times, each as a name and the actions that lead to it, open
 * it and, for one of them, keep it moving. BenchScenes puts start-up first, then the hub with its
 * panels, the levels and worlds, and last the mini-games. Nothing is played while the list is
 * built. The actions run after the functions that made them have returned, so they hold copies of
 * the names, indices and numbers they need.
 */
#include "tools/playtest/bench/BenchScenes.h"

#include "level/GameLevel.h"
#include "level/hero/Player.h"
#include "level/road/Chest.h"
#include "state/boot/LoadingPanel.h"
#include "state/database/BD.h"
#include "tools/playtest/LevelScenes.h"
#include "tools/playtest/bench/FullBag.h"
#include "tools/playtest/bench/Marches.h"
#include "tools/playtest/bench/TimedGame.h"
#include "tools/playtest/minigames/MiniGameSteps.h"

namespace {

using Action = BenchScene::Action;

constexpr int kOrdinaryWorld = WorldIndex::Of(0, 2);
constexpr double kPopUpSeconds = 0.3;
/// Few enough for the rest of a long way to be quick, and for a hitch to have few causes.
constexpr int kFramesBetweenPictures = 30;

// Makes an action that presses the controls in order, so a panel inside another is reached by
// naming the outer one first. The pause follows the last press too, so the action ends 0.3 seconds
// after it.
Action Pressing(std::vector<std::string> controls) {
    return [=](TimedGame& game) {
        for (const std::string& control : controls) {
            game.WaitAndPress(control);
            game.Wait(kPopUpSeconds);
        }
    };
}

// Shared by two scenes: "boot" has nothing more to open, while "first lesson" goes on from here
// with AcceptAndLoad.
void StartBoot(TimedGame& game) {
    game.Start();
    game.Step();
}

void AcceptAndLoad(TimedGame& game) {
    // Set before the press, so that the whole load is drawn at one frame in 10 (30 / 3).
    game.DrawEvery(kFramesBetweenPictures / 3);
    game.WaitAndPress("StartScene.ConfirmGDPR");
    WaitForGameStart(game);
}

void EnterHub(TimedGame& game) {
    // Handed to StartInHub as part of the profile's set-up, and puts every achievement at step 1.
    const auto unlockResearch = [] {
        for (Achievement& achievement : BD::Instance()->achievements) achievement.currStep = 1;
    };
    StartInHub(
        game,
        {.lastCompletedWorld = WorldIndex::SecondCampaign, .gold = 12480, .gems = 200, .prepare = unlockResearch});
}

// Panels of the hub differ only in what is pressed. The name also heads their entries in the
// report's list of excesses, as in "hub: map: draws".
BenchScene HubPanel(const std::string& name, std::vector<std::string> controls) {
    return {"hub: " + name, EnterHub, Pressing(std::move(controls))};
}

BenchScene LevelPanel(const std::string& name, Action open) {
    return {"level: " + name, StageOrdinaryLevel, std::move(open)};
}

// Makes a chest and clicks it directly, so the scene need not wait for one to turn up on the road.
void OpenChest(TimedGame& game) {
    Template<Chest>(Data("level/chest")).Make(*GameLevel::Instance()->effectContainer).ClickOnChest();
    game.Wait(kPopUpSeconds);
}

template <bool Victory>
void EndLevel(TimedGame& game) {
    // The result is a template argument so that EndLevel<true> and EndLevel<false> are plain
    // functions of the game, which an Action can hold.
    GameLevel::Instance()->EndLevel(Victory, false);
    game.DrawEvery(kFramesBetweenPictures / 3);
    // Waits until the button could be pressed but leaves it alone, since the end panel is the view
    // to be timed.
    game.WaitUntil([&] { return game.CanPress("GameUI.EndPanelGoToHome"); });
}

/// Holds the dissolve half way over the hub.
void HoldDissolve(TimedGame& game) {
    LoadingPanel& panel = game.GetScene().Root().At<LoadingPanel>("LoadingPanel");
    panel.StartTransition(false, kOrdinaryWorld);
    // Half of a fade from 0 to 1: at a speed of 2, say, this waits 0.25 seconds.
    game.Wait(0.5 / panel.inBlackSpeed);
    // Only after the wait, which divides by the speed. At zero the fade stays where it is.
    panel.inBlackSpeed = 0;
}

/// From the hub to the last wave: the tune's start, and every wave, kind of enemy and tile on the way.
BenchScene World(int index) {
    // Only the hub belongs to the preparation. The march is the opening, so that its frames count
    // towards the hitch.
    const auto prepare = [](TimedGame& game) { StartInHub(game); };
    const auto march = [index](TimedGame& game) {
        game.DrawEvery(kFramesBetweenPictures);
        MarchToLastWave(game, index);
    };
    // Counted from the tutorial, which is therefore "world 0".
    return {fmt::format("world {}", index - WorldIndex::Tutorial), prepare, march};
}

/// At its top difficulty, slowed down at that progress so that the run outlasts the timing.
BenchScene MiniGame(const std::string& name, int index, float progress, double idleSeconds = 0) {
    const auto play = [=](TimedGame& game) {
        const MiniGames::MiniGame& miniGame = MiniGames::MiniGame::At(index);
        // One call for each step of difficulty, made before the mini-game is entered.
        for (int level = 0; level < miniGame.topDifficulty; ++level) miniGame.AdjustDifficulty(true);
        game.DrawEvery(kFramesBetweenPictures);
        EnterMiniGame(game, index);
        StartMiniGameRun(game, index);
        PlayMiniGame(game, index, progress);
        game.Wait(idleSeconds);
        // A run that is already over would leave nothing of the mini-game to time, so the scene
        // fails instead of reporting figures for another view.
        if (!MiniGameEngine(index).isPlayed) throw PlaytestError("the run ended early");
        // At a hundredth of the speed, ten seconds of frames take the run on by a tenth of a
        // second. This comes last, because the waits above need the game at its usual pace.
        Time::SetScale(0.01f);
    };
    return {"mini-game: " + name, [](TimedGame& game) { StartInLauncher(game); }, play};
}

void AddHub(std::vector<BenchScene>& scenes) {
    const std::string play = "HubUI.ClickButtonPlay";
    const std::string equipment = "HubUI.ShowPanel(EQUIPMENT)";
    // The bag is the one scene with input before each timed frame, and the one with its own limit
    // for the work in the hitch, 60 ms instead of 33.
    scenes.insert(scenes.end(),
                  {{"hub", EnterHub},
                   HubPanel("map", {play, "HubMiniGamesManager.HideMiniGamesEnabledNotification",
                                    "PlaySelector.ClickToMainStory"}),
                   HubPanel("upgrades", {"ButtonUpgrades"}),
                   HubPanel("settings", {"ButtonSettings", "Language/Button"}),
                   HubPanel("guards", {"HubGuardsWindow.ShowWindow"}),
                   HubPanel("training", {"HubGuardsWindow.ShowWindow", "HubGuardsWindow.ShowUpgradePanel"}),
                   HubPanel("trader", {equipment, "HubEquipPanel.ShowPurchasePanel"}),
                   HubPanel("forge", {equipment, "EquipForgePanel.ShowPanel"}),
                   HubPanel("hero", {"HubUI.ShowPanel(HERO)", "HubCustomizePanel.ShowPanel"}),
                   HubPanel("cards", {"HubUI.ShowPanel(CARDS)", "HubCardsPanel.BuyThreeCards"}),
                   HubPanel("research", {"HubUI.ShowPanel(RESEARCH)"}),
                   HubPanel("mines", {"HubUI.ShowPanel(MINES)"}),
                   HubPanel("buffs", {"HubUI.ShowPanel(BUFFS)"}),
                   HubPanel("daily", {"ButtonDaily"}),
                   HubPanel("achievements", {"ButtonAchievements"}),
                   HubPanel("pass", {"ButtonBattlePass"}),
                   HubPanel("shop", {"ButtonShop"}),
                   {"hub: bag of 1000 items", [](TimedGame& game) { StageFullBag(game, 1000); }, Pressing({equipment}),
                    ScrollBag, 60},
                   {"dissolve", EnterHub, HoldDissolve}});
}

void AddLevel(std::vector<BenchScene>& scenes) {
    // Builds the control's name with its argument: "SKILLS" gives "GameUI.SwitchCategory(SKILLS)".
    const auto category = [](const char* name) { return fmt::format("GameUI.SwitchCategory({})", name); };
    // The larger storm names its fields in order to reach onRequest, and leaves those between at
    // their defaults.
    scenes.insert(scenes.end(),
                  {{"road", StageOrdinaryLevel},
                   LevelPanel("upgrades", Pressing({category("SKILLS"), category("INCOME"), category("HERO")})),
                   LevelPanel("hire", Pressing({category("ESCORT"), "EscortPanel.ClickOnEscortSlot(4)"})),
                   LevelPanel("pause", Pressing({"GamePausePanel.ShowPanel"})),
                   LevelPanel("chest", OpenChest),
                   LevelPanel("victory", EndLevel<true>),
                   LevelPanel("defeat", EndLevel<false>),
                   {"storm, 40 enemies", [](TimedGame& game) { StageBattleInStorm(game, 40); }},
                   {.name = "storm, 400 enemies",
                    .prepare = [](TimedGame& game) { StageBattleInStorm(game, 400); },
                    .onRequest = true}});
    // Count is one past the last world, so each world from the tutorial on gets a scene.
    for (int index = WorldIndex::Tutorial; index < WorldIndex::Count; ++index) scenes.push_back(World(index));
}

}  // namespace

std::vector<BenchScene> BenchScenes() {
    std::vector<BenchScene> scenes = {{"boot", StartBoot}, {"first lesson", StartBoot, AcceptAndLoad}};
    AddHub(scenes);
    AddLevel(scenes);
    // The number after each index is the progress at which that run is slowed down. The sentry's
    // run first goes on for 4 more seconds without being played.
    scenes.insert(scenes.end(),
                  {MiniGame("snake", MiniGameIndex::Snake, 10), MiniGame("rider", MiniGameIndex::Rider, 50),
                   MiniGame("sentry", MiniGameIndex::Sentry, 75, 4)});
    return scenes;
}
