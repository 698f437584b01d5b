#pragma once

/// One frame of a countdown. It is true from the frame after the one that used up the last of the time.
inline bool RanOut(float& timeLeft, float seconds) {
    if (timeLeft <= 0) return true;
    timeLeft -= seconds;
    return false;
}
