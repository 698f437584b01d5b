#pragma once

#include "platform/audio/AudioOutput.h"
#include "platform/render/Renderer.h"
#include "tools/playtest/Playtest.h"

/// A play-test that can be drawn and heard as the game in its window is, and that times those frames.
class TimedGame : public Playtest {
public:
    /// In milliseconds.
    struct FrameTime {
        double step = 0;
        double whole = 0;
        /// What the game's own thread worked of `whole`.
        double work = 0;
    };

    using Playtest::Playtest;

    /// Does what the game does behind its loading bar.
    void WarmUp();
    /// From now on one frame in that many is drawn; 0 draws none. Whatever has first appeared in between is paid for in
    /// that one frame, so skipping frames can only overstate a hitch.
    void DrawEvery(int frames) { _drawEvery = frames; }

    const FrameTime& Last() const { return _last; }
    Renderer::Stats LastStats() const { return _stats; }
    /// The longest of each time since the last call.
    FrameTime TakeWorst() { return std::exchange(_worst, {}); }

private:
    void RunFrame(double seconds) override;

    AudioOutput _audio;
    int _drawEvery = 0;
    int _undrawn = 0;
    FrameTime _last;
    FrameTime _worst;
    Renderer::Stats _stats;
};
