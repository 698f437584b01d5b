#pragma once

#include "platform/animation/Playhead.h"

/// What Animation and Animator share: a pose, a clock, and a turn in the frame for as long as something moves.
class ClipPlayer : public Component {
public:
    /// Ignores the time scale, as windows that stop the game must.
    bool realTime = false;

    DESCRIBE(ClipPlayer, FIELDS(realTime))

protected:
    /// Asks for Advance in every frame, until IsSettled holds or the component stops running.
    void KeepMoving();
    /// Moves on and writes the pose. The events added to `due` are called afterwards.
    virtual void Advance(float seconds, std::vector<const Call*>& due) = 0;
    virtual bool IsSettled() const = 0;

    void OnDisable() override { _moving = false; }

    Pose _pose;

private:
    class System;

    bool _moving = false;
};
