#pragma once

#include <optional>

#include "platform/scene/Time.h"

/// Stops the game for as long as a window is open, and gives it its speed back afterwards.
class TimeFreeze {
public:
    /// A second call keeps the speed that the first one saw.
    void Begin() {
        if (!_scaleBefore) _scaleBefore = Time::Scale();
        Time::SetScale(0);
    }

    void End() {
        if (_scaleBefore) Time::SetScale(*_scaleBefore);
        Forget();
    }

    /// For when the level has ended, and with it the speed to go back to.
    void Forget() { _scaleBefore.reset(); }

private:
    std::optional<float> _scaleBefore;
};
