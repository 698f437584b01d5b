#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Single.h"

class EquipForgePanel;
class HubMinePanel;
class Provider;

/// One mine's fields of Mining, so that both mines can share their code.
struct MineState {
    /// Towards the next unit, which is made at 1.
    double& progress;
    int& mined;
    int& capacity;
    /// Units a second; 0 while the mine is closed.
    float& speed;
    bool& bonusActive;
    double& bonusTimer;
    /// What the bonus multiplies the speed by.
    float bonusFactor;

    bool IsFull() const { return mined >= capacity; }
};

/// The production clock of the gold mine, the gem mine and the forge. The hub's panels set the speeds and collect.
class Mining : public Component, public Single<Mining> {
public:
    /// The share of a craft that one second does at speed 1.
    static constexpr float kCraftPerSecond = 0.00002f;

    double _goldMiningTime = 0;
    int goldMined = 0;
    int goldMineCapacity = 300;
    float goldMiningSpeed = 0.1f;
    bool goldMiningSpeedBonusActive = false;
    double goldBonusTimer = 0;

    double _gemMiningTime = 0;
    int gemMined = 0;
    int gemMineCapacity = 2;
    float gemMiningSpeed = 0;
    bool gemMiningSpeedBonusActive = false;
    double gemBonusTimer = 0;

    /// A finished craft waits at 1 or more until the forge's window takes it.
    double _craftTime = 0;
    /// Crafts finished while the game was closed.
    int craftMined = 0;
    int craftCapacity = 1;
    /// 0 while the forge is locked.
    float craftSpeed = 0;

    Handle<HubMinePanel> hubMinePanel;
    Handle<EquipForgePanel> equipForgePanel;
    Handle<Provider> provider;

    /// MineIndex::Gold or MineIndex::Gem.
    MineState StateOf(int mine);

    DESCRIBE(Mining, FIELDS(hubMinePanel, equipForgePanel, provider),
             STATE(_goldMiningTime, goldMined, goldMineCapacity, goldMiningSpeed, goldMiningSpeedBonusActive),
             STATE(_gemMiningTime, gemMined, gemMineCapacity, gemMiningSpeed, gemMiningSpeedBonusActive),
             STATE(goldBonusTimer, gemBonusTimer, _craftTime, craftMined, craftCapacity, craftSpeed))

private:
    void OnFrame(const Frame& frame) override;

    void Dig(int mine, double seconds);
    void DigAsleep(int mine, double seconds);
    void StepBonus(int mine, double seconds);
    void Forge(double seconds);
    void ShowStock(int mine);
    bool IsPanelOpen() const;
};
