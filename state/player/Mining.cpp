/*
 * Advances both mines and the forge every frame once the game has started. StateOf binds one
 * mine's fields by reference, so the shared steps write straight into Mining. Time in play goes
 * through Dig one unit at a time, time away through DigAsleep in bulk, and an open panel is told
 * of new stock.
 */
#include "state/player/Mining.h"

#include <algorithm>

#include "hub/equipment/EquipForgePanel.h"
#include "hub/mines/HubMinePanel.h"
#include "state/items/GameItem.h"
#include "state/numbers/Numbers.h"
#include "state/player/Provider.h"

REGISTER(Mining)

namespace {

constexpr float kGoldBonusFactor = 2;
constexpr float kGemBonusFactor = 3;

}  // namespace

MineState Mining::StateOf(int mine) {
    if (mine == MineIndex::Gold) {
        // The values are matched by position, so they must follow the member order of MineState.
        return {_goldMiningTime, goldMined,       goldMineCapacity, goldMiningSpeed, goldMiningSpeedBonusActive,
                goldBonusTimer,  kGoldBonusFactor};
    }
    return {_gemMiningTime, gemMined,       gemMineCapacity, gemMiningSpeed, gemMiningSpeedBonusActive,
            gemBonusTimer,  kGemBonusFactor};
}

void Mining::OnFrame(const Frame& frame) {
    if (!provider->gameStarted) return;
    for (const int mine : {MineIndex::Gold, MineIndex::Gem}) {
        Dig(mine, frame.realDelta);
        if (frame.away > 0) DigAsleep(mine, frame.away);
        // Comes after the digging, because DigAsleep needs the bonus time that was left before the
        // absence.
        StepBonus(mine, frame.realDelta + frame.away);
    }
    Forge(frame.realDelta + frame.away);
}

void Mining::Dig(int mine, double seconds) {
    const MineState state = StateOf(mine);
    if (state.IsFull()) return;
    // The unit is made on the frame after progress reaches 1, at most one a frame, and progress
    // restarts from 0.
    if (state.progress < 1) {
        state.progress += seconds * state.speed * (state.bonusActive ? state.bonusFactor : 1);
        return;
    }
    state.progress = 0;
    ++state.mined;
    ShowStock(mine);
}

void Mining::DigAsleep(int mine, double seconds) {
    const MineState state = StateOf(mine);
    if (state.IsFull()) return;
    // Only the part of the absence that the bonus covers is boosted. At speed 0.1 and factor 2,
    // 100 seconds away with 40 of bonus give (100 + 40) × 0.1 = 14 units.
    const double boosted = state.bonusActive ? std::clamp(state.bonusTimer, 0.0, seconds) : 0;
    state.progress += (seconds + boosted * (state.bonusFactor - 1)) * state.speed;
    const int units = Truncate(state.progress);
    state.mined = std::min(SaturatingAdd(state.mined, units), state.capacity);
    // The fraction carries over to the next unit, but a full mine keeps none.
    state.progress = state.IsFull() ? 0 : state.progress - units;
    ShowStock(mine);
}

void Mining::StepBonus(int mine, double seconds) {
    const MineState state = StateOf(mine);
    if (!state.bonusActive) return;
    // The bonus ends on a later frame than the one that brings the timer to 0, and the panel is
    // refreshed once.
    if (state.bonusTimer > 0) return CountDown(state.bonusTimer, seconds);
    state.bonusActive = false;
    if (IsPanelOpen()) hubMinePanel->UpdatePanel();
}

void Mining::Forge(double seconds) {
    if (craftMined >= craftCapacity) return;
    if (_craftTime < 1) {
        // The cap at 1 means that even a long absence completes a single craft. At speed 1 that
        // takes 50,000 seconds.
        _craftTime = std::min(_craftTime + seconds * craftSpeed * kCraftPerSecond, 1.0);
        return;
    }
    // The finished craft waits until the window is open and the previous item is gone from the
    // provider.
    if (!equipForgePanel || !equipForgePanel->node->IsActive() || provider->craftedItem) return;
    equipForgePanel->GenerateItem();
    equipForgePanel->UpdatePanel();
}

void Mining::ShowStock(int mine) {
    if (!IsPanelOpen()) return;
    if (mine == MineIndex::Gold) {
        hubMinePanel->UpdateGoldCollectedCount();
    } else {
        hubMinePanel->UpdateGemCollectedCount();
    }
}

bool Mining::IsPanelOpen() const {
    return hubMinePanel && hubMinePanel->node->IsActive();
}
