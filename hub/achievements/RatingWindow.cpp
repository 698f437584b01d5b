/*
 * Opens the store, shows one step at a time and pays a gift of 2500 gold, 25 gems and a random
 * item. ChooseItem has to come before PayGift, which dereferences the chosen template.
 */
#include "hub/achievements/RatingWindow.h"

#include "hub/HubUI.h"
#include "hub/shared/GiftReceipt.h"
#include "hub/shared/PrizeView.h"
#include "platform/device/Device.h"
#include "services/application/ApplicationCommonData.h"
#include "state/database/BD.h"
#include "state/items/Bag.h"
#include "state/items/ItemView.h"
#include "state/shared/Common.h"

REGISTER(RatingWindow)

namespace {

constexpr int kGiftGold = 2500;
constexpr int kGiftGems = 25;
constexpr int kGiftGrade = 1;

}  // namespace

void RatingWindow::OpenStorePage() {
    Device::Current().host.OpenUrl(ApplicationCommonData::GetCurrentStoreURL());
}

void RatingWindow::ShowGiftAmounts(const Node& tiles) {
    ShowPrizeCount(tiles.At("Gold"), kGiftGold);
    ShowPrizeCount(tiles.At("Gems"), kGiftGems);
}

void RatingWindow::ShowStep(Node& step) {
    // This switches off every child, the wanted step among them, so the step has to be activated
    // afterwards.
    Common::DisableAllChildsInParent(*node);
    step.SetActive(true);
}

void RatingWindow::ChooseItem() {
    itemForReward = &BD::Instance()->RandomItem();
}

void RatingWindow::PayGift(Node& rewardStep, const char* preferenceKey) {
    Bag& bag = *Bag::Instance();
    bag.AddGold(kGiftGold);
    bag.AddGem(kGiftGems);
    const GameItem& item = bag.AddGameItem(*itemForReward, kGiftGrade, itemForReward->enchantLevel);
    // Comes after the gold, gems and item are added, so that the save includes them.
    GiftReceipt::SavePaid(preferenceKey, kPaid);
    HubUI::Instance()->UpdateHubIndicators();

    ShowGiftAmounts(rewardStep.At("Window"));
    // Shows the item that the bag returned, not the template it was made from.
    rewardStep.At<ItemView>("Window/IconItem").Show(item);
    ShowStep(rewardStep);
}
