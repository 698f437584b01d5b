#pragma once

#include <optional>

#include "level/hero/Player.h"

/// The rules of the escort's slots: who may stand where, what a hire costs and what a drop does.
namespace Formation {

/// The hero's guards by slot; an empty slot holds nothing.
using Guards = std::array<Handle<Guard>, Player::kSlotCount>;

enum class Drop { Refused, Move, Swap, Merge };

/// Nothing for a slot that takes any guard.
std::optional<Guard::BattleType> SlotType(int slot);
bool Accepts(int slot, const Guard& guard);
/// A reserve slot before the reserve has been bought.
bool IsLocked(int slot);

int HirePrice(const Guard& guard);
/// At its top level, with a variation above it.
bool IsReadyToMerge(const Guard& guard);
/// What happens when the guard of one slot is dropped on another slot.
Drop DropResult(const Guards& guards, int from, int to);

/// The nearest other occupied slot in a direction of +1 or -1, wrapping around; `from` if there is none.
int NextOccupied(const Guards& guards, int from, int direction);
/// Two slots whose guards the merge lesson can be shown on.
std::optional<std::pair<int, int>> FindPairToTeach(const Guards& guards);

/// Such as "2 / 3": the leadership spent, and all there is.
std::string LeadershipText(const Player& player);

}  // namespace Formation
