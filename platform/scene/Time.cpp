#include "platform/scene/Time.h"

#include <algorithm>

namespace {

/// A longer frame would let fast things jump through triggers.
constexpr float kLongestStep = 1.f / 20;

}  // namespace

void Time::Reset() {
    _frame = {};
    _elapsed = _realElapsed = 0;
    _scale = 1;
    _held = false;
}

void Time::Advance(float realDelta, double away) {
    _frame = {0, realDelta, away, _frame.number + 1};
    _realElapsed += realDelta;
}

void Time::ApplyScale() {
    _frame.delta = _held ? 0 : std::min(_frame.realDelta, kLongestStep) * _scale;
    _elapsed += _frame.delta;
}
