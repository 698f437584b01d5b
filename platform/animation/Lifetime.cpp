/*
 * Adds up frame time since activation and acts once it reaches `seconds`.
 */
#include "platform/animation/Lifetime.h"

REGISTER(Lifetime)

void Lifetime::OnFrame(const Frame& frame) {
    _age += realTime ? frame.realDelta : frame.delta;
    if (_age < seconds) return;
    if (hide) {
        node->SetActive(false);
    } else {
        node->Destroy();
    }
}
