#include "tools/playtest/bench/BenchScenes.h"

#include "platform/render/Graphics.h"
#include "tools/playtest/Playtest.h"
#include "tools/playtest/bench/LevelScenes.h"

namespace {

/// What the game chooses on a device with eight cores.
constexpr float kUsualRenderScale = 0.8f;

void Settle(Playtest& game) {
    Graphics::Current().renderScale = kUsualRenderScale;
    game.Wait(1);
}

const BenchScene kScenes[] = {
    {"ordinary level", "", [](Playtest& game) { StageOrdinaryLevel(game), Settle(game); }},
    {"40 enemies in a storm", "", [](Playtest& game) { StageBattleInStorm(game, 40), Settle(game); }},
    {"400 enemies in a storm", "", [](Playtest& game) { StageBattleInStorm(game, 400), Settle(game); }},
};

}  // namespace

std::span<const BenchScene> BenchScenes() {
    return kScenes;
}
