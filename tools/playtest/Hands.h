#pragma once

#include <string>
#include <vector>

#include "platform/core/Math.h"

class Playtest;

/// A hand of a lesson or a hint that is on the screen.
struct PointingHand {
    std::string path;
    /// Where its fingertip comes down, in pixels from the top left.
    Vec2 fingertip;
    /// What it leads to: the target of its highlight, else its parent; or the one control inside that. Empty when
    /// there is no such control.
    std::string control;
    /// The controls whose rectangles hold the fingertip, leaving out those inside `control` and those round the whole
    /// of it, such as the highlight that passes the tap on.
    std::vector<std::string> landsOn;
    /// The texts that its picture lies on at some point of the stroke.
    std::vector<std::string> covers;
};

/// Follows every hand on the screen through one stroke of its finger, which takes a second.
std::vector<PointingHand> FollowHands(Playtest& game);
