#pragma once

class Guard;
class Node;

/// Fills the escort screen's two windows with what there is to know about a guard.
namespace GuardViews {

/// A row of the buy panel: a guard's template, and whether it can be hired into the slot.
void ShowOffer(Node& row, const Guard& offer, int slot);
void ShowInfo(Node& panel, const Guard& guard);

}  // namespace GuardViews
