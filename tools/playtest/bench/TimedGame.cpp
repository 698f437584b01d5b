/*
 * Times every step of the game, draws some of the frames, and keeps the last and the worst times.
 * Until DrawEvery is given a number above 0, frames run as in any play-test and are not timed.
 */
#include "tools/playtest/bench/TimedGame.h"

#include <GLES3/gl3.h>

#include "tools/playtest/bench/Timings.h"

void TimedGame::WarmUp() {
    Renderer& renderer = Draw();
    while (renderer.WarmUp(GetScene())) continue;
    _audio.Follow(GetScene());
    glFinish();
}

void TimedGame::RunFrame(double seconds) {
    if (_drawEvery == 0) return Playtest::RunFrame(seconds);
    const Stopwatch watch;
    Playtest::RunFrame(seconds);
    _last.step = watch.Elapsed();
    _audio.Follow(GetScene());
    // As the game does in every frame, drawn or not.
    GetRenderer().WarmUp(GetScene());
    if (++_undrawn >= _drawEvery) {
        _undrawn = 0;
        _stats = Draw().GetStats();
        // Waits for the graphics work to end, so that it falls within the frame's time.
        glFinish();
    }
    _last.whole = watch.Elapsed();
    _last.work = watch.Worked();
    // Each maximum is kept by itself, so the three may come from different frames.
    _worst = {std::max(_worst.step, _last.step), std::max(_worst.whole, _last.whole),
              std::max(_worst.work, _last.work)};
}
