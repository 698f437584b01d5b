/*
 * Writes a receipt, saves the game, then settles the receipt by comparing wallets; a later Settle
 * does the same after an interruption.
 */
#include "hub/shared/GiftReceipt.h"

#include "platform/device/Device.h"
#include "state/items/Bag.h"
#include "state/save/SaveGame.h"

namespace GiftReceipt {
namespace {

constexpr const char* kGiftKey = "GIFT_RECEIPT_KEY";
constexpr const char* kValueKey = "GIFT_RECEIPT_VALUE";
constexpr const char* kWalletKey = "GIFT_RECEIPT_WALLET";

std::string Wallet() {
    const Bag& bag = *Bag::Instance();
    return fmt::format("{} gold, {} gems", bag.gold, bag.gem);
}

}  // namespace

// The gift must be in the bag already, since the receipt records the wallet as it is now.
void SavePaid(std::string_view key, int paidValue) {
    Prefs().SetString(kGiftKey, key);
    Prefs().SetInt(kValueKey, paidValue);
    Prefs().SetString(kWalletKey, Wallet());
    Prefs().Flush();
    SaveGame::Instance()->SAVE();
    Settle();
}

// On a mismatch the gift's preference stays as it was; the receipt is deleted either way.
void Settle() {
    if (Prefs().GetString(kWalletKey) == Wallet())
        Prefs().SetInt(Prefs().GetString(kGiftKey), Prefs().GetInt(kValueKey));
    for (const char* key : {kGiftKey, kValueKey, kWalletKey}) Prefs().DeleteKey(key);
}

}  // namespace GiftReceipt
