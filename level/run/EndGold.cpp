/*
 * Works out the extra gold once, in the constructor, and keeps it apart from the gold found so
 * that each can be read alone. Sums saturate instead of overflowing.
 */
#include "level/run/EndGold.h"

#include "state/database/BD.h"
#include "state/items/Equipment.h"
#include "state/items/ItemIdent.h"
#include "state/numbers/Numbers.h"
#include "state/player/Provider.h"

namespace {

constexpr int kTreasureHunterPercent = 7;

}  // namespace

EndGold::EndGold(int goldCollected, int gemsCollected) : _found(goldCollected) {
    const BD& bd = *BD::Instance();
    const auto addShare = [this](int amount, float percent) {
        // Each share is cut to whole gold before it is added, so two shares of 2.5 give 4, not 5.
        _shares = SaturatingAdd(_shares, Truncate(PercentOf(static_cast<float>(amount), percent)));
    };
    addShare(goldCollected, bd.GetResearchEffectValue(Research::GoldBonus));
    // This share is taken from the gem count, yet it is paid in gold.
    addShare(gemsCollected, Equipment::Instance()->GetEffect(ItemIdent::kGoldenBowl));
    if (Provider::Instance()->buffGold) addShare(goldCollected, bd.GetBuffEffectValue(BuffIndex::Gold));
    if (bd.PerkIsCompleted(PerkIndex::TreasureHunter)) {
        _shares = SaturatingAdd(_shares, WholePercentOf(goldCollected, kTreasureHunterPercent));
    }
}

int EndGold::Total() const {
    return SaturatingAdd(_found, _shares);
}
