/*
 * Shows the forge and carries out its unlocking, its speed steps and the handing over of a forged
 * item. Mining holds the craft's time, its count and its speed; the player's craftedItem holds the
 * item that waits. ShowPanel turns a finished craft into such an item, and ButtonGetItem moves it
 * to the bag and resets the craft.
 */
#include "hub/equipment/EquipForgePanel.h"

#include "hub/HubUI.h"
#include "hub/equipment/HubEquipPanel.h"
#include "hub/shared/Ladder.h"
#include "platform/animation/Animation.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/widgets/Slider.h"
#include "services/analytics/CollectAnalytics.h"
#include "services/localization/Tr.h"
#include "state/database/BD.h"
#include "state/items/Bag.h"
#include "state/items/ItemView.h"
#include "state/items/PriceLabel.h"
#include "state/player/BattlePassBD.h"
#include "state/player/GameStatistics.h"
#include "state/player/Mining.h"
#include "state/player/Provider.h"
#include "state/save/SaveGame.h"
#include "state/shared/AudioSounds.h"

REGISTER(EquipForgePanel)

namespace {

constexpr Price kUnlockPrice = Gold(10000);
constexpr float kFirstSpeed = 1;
constexpr int kUnlockPassPoints = 15;
constexpr int kNothingForgedText = 240;
constexpr const char* kSpeedRow = "Window/UpgradeSpeed";

Mine& Forge() {
    return BD::Instance()->mines.at(MineIndex::Forge);
}

Ladder SpeedLadder() {
    return {Forge().speedSteps, Forge().currSpeedStep, Price::Currency::Gold};
}

}  // namespace

void EquipForgePanel::ShowPanel() {
    if (mining->craftMined > 0) {
        // An item already waiting is kept, so closing and opening the window cannot draw a
        // different one.
        if (!Provider::Instance()->craftedItem) GenerateItem();
        mining->_craftTime = 0;
    }
    UpdatePanel();
    node->SetActive(true);
    if (IsUnlocked()) StartHammer();
}

void EquipForgePanel::HidePanel() {
    HubEquipPanel& equipPanel = *HubUI::Instance()->equipPanel;
    // The bag may have gained an item while this window was open, so the grid behind it is
    // redrawn.
    equipPanel.UpdateItems();
    equipPanel.UpdateForgeButtonIndicator();
    node->SetActive(false);
}

void EquipForgePanel::GenerateItem() {
    Provider::Instance()->craftedItem = &BD::Instance()->RandomItem();
    SaveGame::Instance()->SAVE();
}

bool EquipForgePanel::IsUnlocked() const {
    // The speed doubles as the lock: it is 0 until UnLockCrafting sets the first one.
    return mining->craftSpeed > 0;
}

bool EquipForgePanel::ShowAvailableIndicator() const {
    return mining->_craftTime >= 1 || mining->craftMined > 0 || Provider::Instance()->craftedItem;
}

void EquipForgePanel::UpdatePanel() {
    ShowProgress();
    SpeedLadder().Show(At(kSpeedRow));
    ShowWaitingItem();
    ShowPrice(At<Label>("Window/STOP_PANEL/ButtonOpen/_price"), kUnlockPrice);
    At("Window/STOP_PANEL").SetActive(!IsUnlocked());
}

void EquipForgePanel::ShowProgress() {
    craftSlider->SetValue(static_cast<float>(mining->_craftTime));
}

void EquipForgePanel::ShowWaitingItem() {
    const GameItem* item = Provider::Instance()->craftedItem;
    // Without an item the old sprite stays, but its node is hidden on the next line.
    if (item) itemContainer->At<Image>("#0").sprite = item->icon;
    itemContainer->Child(0).SetActive(item != nullptr);
    itemContainer->At<Label>("#1").SetText(item ? item->GetItemName(false) : Tr(kNothingForgedText));
    itemContainer->Child(2).SetActive(item != nullptr);
}

void EquipForgePanel::StartHammer() {
    craftSlider->At<Animation>("AxePivot").Play();
}

void EquipForgePanel::UnLockCrafting() {
    // The lock is tested first, so an unlocked forge is not paid for twice.
    if (IsUnlocked() || !Bag::Instance()->TrySpend(kUnlockPrice)) return;
    mining->craftSpeed = kFirstSpeed;
    UpdatePanel();
    BattlePassBD::Instance()->AddProgressPoints(kUnlockPassPoints);
    SaveGame::Instance()->SAVE();
    AudioSounds::Instance()->PlayUnlockSound();
    StartHammer();
    CollectAnalytics::Instance()->LogEvent("buy_crafting_mine");
}

void EquipForgePanel::UpgradeCraftSpeed() {
    if (!IsUnlocked() || !SpeedLadder().TryBuy(At(kSpeedRow))) return;
    // Mining keeps a speed of its own, so a bought step has no effect on it until it is copied
    // over.
    mining->craftSpeed = Forge().GetSpeedValue();
    UpdatePanel();
    SaveGame::Instance()->SAVE();
}

void EquipForgePanel::ButtonGetItem() {
    // Taking the pointer out at once means that a second tap finds null and adds nothing.
    const GameItem* crafted = std::exchange(Provider::Instance()->craftedItem, nullptr);
    if (!crafted) return;
    // The pop-up shows the item that the bag returns and not the database entry it was drawn from.
    getItemPopUp->At<ItemView>("Window/ITEM").Show(Bag::Instance()->AddGameItem(*crafted));
    getItemPopUp->SetActive(true);
    // Both are reset before the indicators are refreshed, since either could keep them lit. A
    // count left above zero would also make ShowPanel draw another item.
    mining->craftMined = 0;
    mining->_craftTime = 0;

    HubUI& hub = *HubUI::Instance();
    hub.equipPanel->UpdateForgeButtonIndicator();
    hub.UpdateHubIndicators();
    UpdatePanel();
    GameStatistics::Instance()->AddStatisticData(Statistic::kItemsMined, 1);
    SaveGame::Instance()->SAVE();
}
