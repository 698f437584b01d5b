/*
 * Applies the time between the saved session's end and the provider's current date in one step.
 * The date must have been taken and the save file read before, because timers, speeds and stocks
 * are changed in place. Timers come first, then production, then the daily reset, which overwrites
 * the loaded daily counts.
 */
#include "state/save/OfflineProgress.h"

#include <algorithm>

#include "state/numbers/Numbers.h"
#include "state/player/Mining.h"
#include "state/player/Provider.h"

namespace {

constexpr double kShortestAbsence = 0.001;
/// What ran out meanwhile ends this long after loading, where the player can see it.
constexpr double kLastSecond = 1;

// After 250 seconds a timer of 600 has 350 left; after 900 seconds it has 1.
void WindDown(double& timer, double seconds) {
    timer = timer < seconds ? kLastSecond : timer - seconds;
}

/// The progress keeps the units it paid for, so the first frame turns it into one more.
void Produce(double& progress, int& stock, int capacity, double units) {
    // With progress 0.5, stock 3 and 2.25 units, the stock becomes 5 and the progress 2.75. With
    // stock 9 and capacity 10 it is cut to 10 and the progress dropped.
    progress += units;
    stock = SaturatingAdd(stock, Truncate(units));
    if (stock <= capacity) return;
    stock = capacity;
    progress = 0;
}

void WindMine(const MineState& mine, double seconds) {
    Produce(mine.progress, mine.mined, mine.capacity, seconds * mine.speed);
    if (mine.bonusActive) WindDown(mine.bonusTimer, seconds);
}

void WindTimers(Provider& provider, double seconds) {
    for (int game = 0; game < MiniGameIndex::Count; ++game) {
        provider.AttemptTimer(game) = std::max(provider.AttemptTimer(game) - seconds, 0.0);
    }
    for (ResearchSlot& slot : provider.researchSlots) {
        if (slot.currentResearch) WindDown(slot.timeToLeft, seconds);
    }
    for (int index = 0; index < BuffIndex::Count; ++index) {
        if (const BuffState buff = provider.StateOfBuff(index); buff.active) WindDown(buff.timer, seconds);
    }
}

void WindProduction(Mining& mining, double seconds) {
    WindMine(mining.StateOf(MineIndex::Gold), seconds);
    if (mining.gemMiningSpeed > 0) WindMine(mining.StateOf(MineIndex::Gem), seconds);
    if (mining.craftSpeed > 0) {
        Produce(mining._craftTime, mining.craftMined, mining.craftCapacity,
                seconds * Mining::kCraftPerSecond * mining.craftSpeed);
    }
}

}  // namespace

void ApplyOfflineProgress(const SavedSession& session) {
    Provider& provider = *Provider::Instance();
    const double seconds = provider.currDate - session.end;
    // A clock set back gives a negative span, which ends here too, so nothing is wound backwards.
    if (seconds < kShortestAbsence) return;
    WindTimers(provider, seconds);
    WindProduction(*Mining::Instance(), seconds);
    if (provider.currDate.Date() != session.login.Date()) provider.StartNewDay();
}
