/*
 * Builds waits as predicates over a frame, and resumes a coroutine once its present wait and any
 * inner routine are over.
 */
#include "platform/scene/Routine.h"

namespace {

Waiting CountDown(float seconds, float Frame::*clock) {
    // Without the allowance, rounding would make a wait of exactly N frames take N + 1.
    constexpr double kAllowance = 1e-6;
    return {
        [left = double{seconds}, clock](const Frame& frame) mutable { return (left -= frame.*clock) <= kAllowance; }};
}

}  // namespace

Waiting NextFrame() {
    // With no predicate the wait counts as over, so the next Advance resumes the routine.
    return {};
}

Waiting Wait(float seconds) {
    return CountDown(seconds, &Frame::delta);
}

Waiting WaitReal(float seconds) {
    return CountDown(seconds, &Frame::realDelta);
}

bool Routine::Advance(const Frame& frame) {
    promise_type& promise = _coroutine.promise();
    if (promise.waiting.isOver && !promise.waiting.isOver(frame)) return true;
    promise.waiting = {};
    // A new inner routine is advanced at once, so one that ends without waiting costs no frame.
    do {
        if (promise.inner && promise.inner->Advance(frame)) return true;
        promise.inner.reset();
        _coroutine.resume();
        if (promise.error) std::rethrow_exception(promise.error);
    } while (promise.inner);
    return !_coroutine.done();
}
