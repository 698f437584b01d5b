#pragma once

#include <vector>

#include "platform/core/Math.h"

/// How a value travels from one key to the next.
enum class Ease { Smooth, Linear, In, Out, Overshoot, Bounce, Step };

/// Maps progress from 0 to 1 to the share of the way covered, which an overshoot takes beyond 1.
float Eased(Ease ease, float progress);

/// Up to four numbers over time. Before the first key and after the last they stand still.
class Curve {
public:
    /// Keys may come in any order; `ease` shapes the way to this key.
    void AddKey(float time, Vec4 value, Ease ease);

    Vec4 At(float time) const;
    bool IsEmpty() const { return _keys.empty(); }
    float EndTime() const { return _keys.back().time; }

private:
    struct Key {
        float time;
        Vec4 value;
        Ease ease;
    };

    std::vector<Key> _keys;
};
