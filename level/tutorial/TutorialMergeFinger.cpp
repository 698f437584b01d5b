/*
 * Loops a hand from one slot to the other: about a second of travel, a second of rest with the
 * picture hidden, then a jump back. It counts real time.
 */
#include "level/tutorial/TutorialMergeFinger.h"

#include "level/escort/EscortSlot.h"
#include "platform/ui/Image.h"

REGISTER(TutorialMergeFinger)

void TutorialMergeFinger::Show(EscortSlot& from, EscortSlot& to) {
    fromSlot = &from;
    toSlot = &to;
    dragGhost->Child(0).Require<Image>().sprite = from.Icon();
    Rewind();
    node->SetActive(true);
    Place();
}

void TutorialMergeFinger::OnFrame(const Frame& frame) {
    const bool carrying = _moveProgress < 1;
    dragGhost->SetActive(carrying);
    if (carrying) {
        _moveProgress += frame.realDelta;
    } else if ((_delayForRepeatMove -= frame.realDelta) <= 0) {
        Rewind();
    }
    Place();
}

void TutorialMergeFinger::Rewind() {
    _moveProgress = 0;
    _delayForRepeatMove = kRestSeconds;
}

void TutorialMergeFinger::Place() {
    // Progress can pass 1 by part of a frame, as 0.99 + 0.03 does, and the clamp keeps the hand on
    // the target.
    node->SetPosition(glm::mix(fromSlot->node->Position(), toSlot->node->Position(), Clamp01(_moveProgress)));
}
