#pragma once

#include <functional>

#include "platform/core/Math.h"

class Playtest;

// What a player does on the level screen, for tests and the tour.

/// Lets the level run until one of its lessons begins.
void WaitForLesson(Playtest& game);
/// Presses the one control that each step of the running lesson leaves within reach, until the lesson ends. A step
/// that leaves several is an error. `beforeStep` is called when a step is ready.
void FollowLesson(
    Playtest& game, const std::function<void()>& beforeStep = [] {});

Vec2 CentreOfSlot(Playtest& game, int slot);
/// Drags one slot of the open formation onto another.
void DragGuard(Playtest& game, int fromSlot, int toSlot);
