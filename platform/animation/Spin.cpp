/*
 * Turns its node by `speed` times the frame's time, scaled or real.
 */
#include "platform/animation/Spin.h"

REGISTER(Spin)

void Spin::OnFrame(const Frame& frame) {
    node->Turn(speed * (realTime ? frame.realDelta : frame.delta));
}
