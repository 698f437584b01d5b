#pragma once

#include "platform/scene/Component.h"

/// Plays its node's Animation whenever the finger goes down, to show the taps in a recording.
class CursorForMovie : public Component {
public:
    DESCRIBE(CursorForMovie)

private:
    void OnFrame(const Frame& frame) override;
};
