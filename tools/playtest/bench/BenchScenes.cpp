#include "tools/playtest/bench/BenchScenes.h"

#include "platform/render/Graphics.h"
#include "tools/playtest/Playtest.h"

namespace {

/// What the game chooses on a device with eight cores.
constexpr float kUsualRenderScale = 0.8f;

void Settle(Playtest& game) {
    Graphics::Current().renderScale = kUsualRenderScale;
    game.Wait(1);
}

const BenchScene kScenes[] = {
    {"road", "scenes/samples/road", Settle},
    {"crowd in a storm", "scenes/samples/storm", Settle},
};

}  // namespace

std::span<const BenchScene> BenchScenes() {
    return kScenes;
}
