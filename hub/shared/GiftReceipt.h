#pragma once

#include <string_view>

/// Keeps a one-time gift from being paid twice, or not at all. The save file holds what the gift paid and a preference
/// that it was paid, and the game can stop between writing the two. So a receipt goes to the disk first, with the
/// wallet that the save will hold, and the wallet at the next start tells whether that save came through.
namespace GiftReceipt {

/// Saves the game with the gift just paid, and sets the preference `key` to `paidValue`.
void SavePaid(std::string_view key, int paidValue);
/// Finishes a SavePaid that was cut short. For the start of the game, before the wallet changes.
void Settle();

}  // namespace GiftReceipt
