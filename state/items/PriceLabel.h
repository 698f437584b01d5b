#pragma once

#include "platform/core/Color.h"
#include "state/items/Price.h"

class Label;

/// The colour of a count that has reached its goal.
inline constexpr Color kGreen{0, 1, 0, 1};

/// Writes a price: white when the wallet holds it, red otherwise.
void ShowPrice(Label& label, Price price);
/// The same for what is not in the wallet, such as coins or energy.
void ShowPrice(Label& label, int price, double held);

/// Only the colour, for a label whose text stands.
void TintPrice(Label& label, Price price);
void TintPrice(Label& label, int price, double held);
