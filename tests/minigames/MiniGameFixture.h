#pragma once

#include "platform/core/Random.h"
#include "tests/state/StateFixture.h"
#include "tools/playtest/minigames/MiniGameSteps.h"

/// The real game, entered through the launcher.
class MiniGameFixture : public StateFixture {
protected:
    using Keys = std::vector<std::pair<std::string, int>>;

    /// Up to the game's start button, with these preferences stored.
    void Enter(int index, const Keys& keys = {}, bool showAds = true) {
        _index = index;
        StartInLauncher(*this, {.showAds = showAds, .prepare = [&] {
                                    for (const auto& [key, value] : keys) Prefs().SetInt(key, value);
                                }});
        // The same field, however many numbers start-up and the hub have drawn.
        Random::Seed(options.seed);
        EnterMiniGame(*this, index);
    }

    void StartRun() { StartMiniGameRun(*this, _index); }

    /// Ends the run there and then, and waits for the end panel.
    void End(bool isWin) {
        MiniGameEngine(_index).EndGame(isWin);
        WaitUntil([&] { return CanPress("ButtonHome"); });
    }

    /// From the end panel to the start button of another attempt.
    void Repeat() {
        WaitAndPress("ButtonRepeat");
        WaitForTransition(*this);
    }

private:
    int _index = 0;
};
