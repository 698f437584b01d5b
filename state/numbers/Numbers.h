#pragma once

/// Truncates toward zero, and stops at the limits of an int where a cast would overflow.
int Truncate(double value);

/// A sum that stops at the limits of an int.
int SaturatingAdd(int a, int b);

/// Percentages are plain numbers: 15 means 15 %.
inline float PercentOf(float value, float percent) {
    return value * percent / 100;
}

inline float RaisedBy(float value, float percent) {
    return value + PercentOf(value, percent);
}

inline float ReducedBy(float value, float percent) {
    return value - PercentOf(value, percent);
}

/// A percentage in whole-number arithmetic: 25 % of 30 is 7.
int WholePercentOf(int value, int percent);

/// Takes time off a countdown, which stops at 0.
inline void CountDown(double& timer, double seconds) {
    if (timer > 0) timer = timer > seconds ? timer - seconds : 0;
}
