#pragma once

#include "hub/HubPanel.h"
#include "state/database/Indices.h"

class Label;
class Mining;
class Slider;
struct Ladder;

/// Shows and collects the stock of the gold mine and the gem mine, and sells their steps: each for what the other digs.
class HubMinePanel : public HubPanel {
public:
    Handle<Node> goldPanel;
    Handle<Node> gemPanel;
    /// Progress towards the next unit; each has the swinging "AxePivot".
    Handle<Slider> goldSlider;
    Handle<Slider> gemSlider;
    Handle<Label> bonusGoldSpeedTimeText;
    Handle<Label> bonusGemSpeedTimeText;
    /// Offers to double a full mine's stock.
    Handle<Node> bonusPopUp;

    void ShowPanel() override;
    void HidePanel() override;
    void UpdatePanel();
    void UpdateGoldCollectedCount() { ShowStock(MineIndex::Gold); }
    void UpdateGemCollectedCount() { ShowStock(MineIndex::Gem); }
    /// Whether a mine is full.
    bool ShowAvailableIndicator() const;

    void GetGold() { Collect(MineIndex::Gold); }
    void GetGem() { Collect(MineIndex::Gem); }
    void ShowBonusPopUp(bool isGem, int sourceCount);
    void PopUpGetStandartReward();
    void PopUpGetBonusReward();
    void PopUpSendBonusRewardToPlayer();

    void UpgradeGoldSpeed() { UpgradeSpeed(MineIndex::Gold); }
    void UpgradeGoldCapacity() { UpgradeCapacity(MineIndex::Gold); }
    void UpgradeGemSpeed() { UpgradeSpeed(MineIndex::Gem); }
    void UpgradeGemCapacity() { UpgradeCapacity(MineIndex::Gem); }
    void OpenGemMine();

    void AddGoldSpeedForAds();
    void AddGemSpeedForAds();
    void ACTIVATE_GOLD_BONUS() { ActivateBonus(MineIndex::Gold); }
    void ACTIVATE_GEM_BONUS() { ActivateBonus(MineIndex::Gem); }

    DESCRIBE(HubMinePanel, BASE(HubPanel), FIELDS(goldPanel, gemPanel, goldSlider, gemSlider),
             FIELDS(bonusGoldSpeedTimeText, bonusGemSpeedTimeText, bonusPopUp), STATE(_isGem, _sourceCount),
             METHODS(UpdatePanel, GetGold, GetGem, PopUpGetStandartReward, PopUpGetBonusReward),
             METHODS(PopUpSendBonusRewardToPlayer, UpgradeGoldSpeed, UpgradeGoldCapacity, UpgradeGemSpeed),
             METHODS(UpgradeGemCapacity, OpenGemMine, AddGoldSpeedForAds, AddGemSpeedForAds),
             METHODS(ACTIVATE_GOLD_BONUS, ACTIVATE_GEM_BONUS))

private:
    /// One mine's share of the window.
    struct View {
        Node& panel;
        Node& stock;
        Slider& slider;
        Label& bonusTime;
    };

    void OnFrame(const Frame& frame) override;

    View ViewOf(int mine) const;
    Ladder SpeedLadder(int mine) const;
    Ladder CapacityLadder(int mine) const;
    bool IsOpen(int mine) const;
    int PopUpMine() const { return _isGem ? MineIndex::Gem : MineIndex::Gold; }

    void ShowStock(int mine);
    void SwingAxe(int mine);
    void Collect(int mine);
    /// Empties the mine and pays `amount` for it.
    void PayOut(int mine, int amount);
    void UpgradeSpeed(int mine);
    void UpgradeCapacity(int mine);
    void ActivateBonus(int mine);
    void RedrawAndSave();

    Handle<Mining> mining;
    bool _isGem = false;
    int _sourceCount = 0;
};
