#pragma once

#include <chrono>

/// Measures frames, tells the time away from the time played, and holds frames to a rate.
class FrameClock {
public:
    struct Elapsed {
        double real = 0;
        /// Spent minimised or with the computer asleep.
        double away = 0;
    };

    FrameClock();

    /// The time since the frame before; call it as a frame begins.
    Elapsed Tick();
    /// Counts all the time since the last tick as time away.
    void Resume();
    /// Sleeps until the next frame is due. A rate of 0 or less is no cap.
    void Pace(int framesPerSecond);

private:
    using Steady = std::chrono::steady_clock;

    Steady::time_point _lastTick;
    Steady::time_point _due;
    double _lastUptime;
};
