#pragma once

class Playtest;

/// The hub, with that many items of every kind, grade and enchantment in the bag.
void StageFullBag(Playtest& game, int itemCount);
/// One frame of a fast fling.
void ScrollBag(Playtest& game);
