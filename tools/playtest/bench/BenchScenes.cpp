#include "tools/playtest/bench/BenchScenes.h"

#include "platform/render/Graphics.h"
#include "tools/playtest/LevelScenes.h"
#include "tools/playtest/Playtest.h"
#include "tools/playtest/bench/FullBag.h"
#include "tools/playtest/minigames/MiniGameSteps.h"

namespace {

/// What the game chooses on a device with eight cores.
constexpr float kUsualRenderScale = 0.8f;

void Settle(Playtest& game) {
    Graphics::Current().renderScale = kUsualRenderScale;
    game.Wait(1);
}

/// At its top difficulty, slowed down at that progress so that the run outlasts the timing.
template <int Index, int Progress, int IdleSeconds = 0>
void PlayMiniGameTo(Playtest& game) {
    game.Close();
    StartInLauncher(game);
    const MiniGames::MiniGame& miniGame = MiniGames::MiniGame::At(Index);
    for (int level = 0; level < miniGame.topDifficulty; ++level) miniGame.AdjustDifficulty(true);
    EnterMiniGame(game, Index);
    StartMiniGameRun(game, Index);
    PlayMiniGame(game, Index, Progress);
    game.Wait(IdleSeconds);
    if (!MiniGameEngine(Index).isPlayed) throw PlaytestError("the run ended early");
    Time::SetScale(0.01f);
    Settle(game);
}

void EnterHub(Playtest& game) {
    game.Close();
    StartInHub(game);
    Settle(game);
}

void OpenMap(Playtest& game) {
    EnterHub(game);
    game.Press("HubUI.ClickButtonPlay");
    Settle(game);
}

const BenchScene kScenes[] = {
    {"hub", "", EnterHub},
    {"campaign map", "", OpenMap},
    {"ordinary level", "", [](Playtest& game) { StageOrdinaryLevel(game), Settle(game); }},
    {"40 enemies in a storm", "", [](Playtest& game) { StageBattleInStorm(game, 40), Settle(game); }},
    {"bag of 1000 items", "", [](Playtest& game) { StageFullBag(game, 1000), Settle(game); }, OpenBag, ScrollBag},
    {"400 enemies in a storm", "", [](Playtest& game) { StageBattleInStorm(game, 400), Settle(game); }, nullptr,
     nullptr, true},
    {"snake", "", PlayMiniGameTo<MiniGameIndex::Snake, 10>},
    {"rider", "", PlayMiniGameTo<MiniGameIndex::Rider, 50>},
    {"sentry", "", PlayMiniGameTo<MiniGameIndex::Sentry, 75, 4>},
};

}  // namespace

std::span<const BenchScene> BenchScenes() {
    return kScenes;
}
