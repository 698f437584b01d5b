#pragma once

#include "platform/scene/Component.h"

class EscortSlot;

/// The hand of the merge lesson, which carries one guard's picture to the other again and again.
class TutorialMergeFinger : public Component {
public:
    /// Its first child is the picture.
    Handle<Node> dragGhost;

    Handle<EscortSlot> fromSlot;
    Handle<EscortSlot> toSlot;

    void Show(EscortSlot& from, EscortSlot& to);

    DESCRIBE(TutorialMergeFinger, FIELDS(dragGhost), STATE(fromSlot, toSlot, _moveProgress, _delayForRepeatMove))

private:
    static constexpr float kRestSeconds = 1;

    void OnFrame(const Frame& frame) override;

    void Rewind();
    void Place();

    float _moveProgress = 0;
    float _delayForRepeatMove = kRestSeconds;
};
