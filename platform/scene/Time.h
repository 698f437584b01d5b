#pragma once

#include <cstdint>

/// How much time one frame stands for, in seconds.
struct Frame {
    /// The game's time: the real time, capped, times the time scale.
    float delta = 0;
    float realDelta = 0;
    /// How long the game was suspended before this frame. It is in neither of the others.
    double away = 0;
    uint64_t number = 0;
};

/// The scene's clock.
class Time {
public:
    static const Frame& CurrentFrame() { return _frame; }
    static float Delta() { return _frame.delta; }
    static float RealDelta() { return _frame.realDelta; }
    /// The sums of all frames' times.
    static double Elapsed() { return _elapsed; }
    static double RealElapsed() { return _realElapsed; }

    static float Scale() { return _scale; }
    static void SetScale(float scale) { _scale = scale; }

    /// While something outside the game covers it, scaled time stands still and keys and taps read as not pressed. The
    /// time scale keeps its value.
    static bool IsHeld() { return _held; }
    static void SetHeld(bool held) { _held = held; }

private:
    friend class Scene;

    static void Reset();
    static void Advance(float realDelta, double away);
    static void ApplyScale();

    static inline Frame _frame;
    static inline double _elapsed = 0;
    static inline double _realElapsed = 0;
    static inline float _scale = 1;
    static inline bool _held = false;
};
