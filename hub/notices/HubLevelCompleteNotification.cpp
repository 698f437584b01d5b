/*
 * Carries a victory's reward from the moment it is won until the player takes it. Initialize draws
 * a random item and writes the world and the item to the preferences, while RestorePending reads
 * them back; both fill the window through Prepare. Prepare also raises a flag in HubUI, and
 * TakeReward pays only while that flag is up, so one of the two must have run first.
 */
#include "hub/notices/HubLevelCompleteNotification.h"

#include <algorithm>

#include "hub/HubUI.h"
#include "hub/shared/GiftReceipt.h"
#include "hub/shared/PrizeView.h"
#include "platform/device/Device.h"
#include "platform/ui/Image.h"
#include "platform/ui/widgets/Slider.h"
#include "services/analytics/CollectAnalytics.h"
#include "state/database/BD.h"
#include "state/items/Bag.h"
#include "state/shared/Common.h"

REGISTER(HubLevelCompleteNotification)

namespace {

constexpr const char* kPendingWorldKey = "UNCLAIMED_REWARD_WORLD";
constexpr const char* kPendingItemKey = "UNCLAIMED_REWARD_ITEM";
constexpr int kNoWorld = -1;

}  // namespace

void HubLevelCompleteNotification::Initialize(World& completedLevel) {
    Prepare(completedLevel, BD::Instance()->RandomItem());
    const auto& worlds = BD::Instance()->worlds;
    // The world is kept as its position in the list, so the third world is stored as 2. A world
    // that is not in the list would be stored as the list's size, which RestorePending turns away.
    Prefs().SetInt(kPendingWorldKey,
                   static_cast<int>(std::ranges::find(worlds, &completedLevel, &Handle<World>::Get) - worlds.begin()));
    Prefs().SetString(kPendingItemKey, _itemForReward->ident);
    // The reward must be on the disk before the victory is.
    Prefs().Flush();
}

void HubLevelCompleteNotification::RestorePending() {
    const BD& bd = *BD::Instance();
    // The default for a missing key is the same kNoWorld that TakeReward hands over with the key
    // once it has paid, and the range check below stops on it.
    const int index = Prefs().GetInt(kPendingWorldKey, kNoWorld);
    // A victory that never reached the save file will be won, and rewarded, again.
    if (index < 0 || index >= std::ssize(bd.worlds) || !bd.worlds[index]->isCompleted) return;
    GameItem* item = bd.FindItem(Prefs().GetString(kPendingItemKey));
    // An item that can't be found by its saved ident is replaced by a new random draw, so the
    // reward still has an item.
    Prepare(*bd.worlds[index], item ? *item : bd.RandomItem());
}

void HubLevelCompleteNotification::Prepare(World& world, GameItem& item) {
    _completedLevel = &world;
    _itemForReward = &item;
    Common::DisableAllChildsInParent(*regionTransform);
    regionTransform->Child(world.worldIndex).SetActive(true);
    // Path indices count from zero, so the path with index 2 sets the slider to 3.
    pathsSlider->SetValue(static_cast<float>(world.pathIndexInWorld + 1));

    const CompleteReward& reward = world.completeReward;
    ShowPrizeCount(*goldElement, reward.gold);
    ShowPrizeCount(*gemElement, reward.gem);
    itemElement->At<Image>("Icon").sprite = item.icon;
    itemElement->color = Common::Instance()->gradeColors.at(reward.itemGradeLevel);
    itemElement->At<Image>("Glow").color = itemElement->color;
    HubUI::Instance()->showLevelCompleteNotification = true;
}

void HubLevelCompleteNotification::Show() {
    node->SetActive(true);
    CollectAnalytics::Instance()->LogEvent("show_level_complete_notification", true);
}

void HubLevelCompleteNotification::TakeReward() {
    HubUI& hub = *HubUI::Instance();
    // The exchange lowers the flag and returns its old value in one step, so a second tap ends
    // here and pays nothing.
    if (!std::exchange(hub.showLevelCompleteNotification, false)) return;
    const CompleteReward& reward = _completedLevel->completeReward;
    Bag& bag = *Bag::Instance();
    bag.AddGold(reward.gold);
    bag.AddGem(reward.gem);
    bag.AddGameItem(*_itemForReward).gradeLevel = reward.itemGradeLevel;
    node->SetActive(false);
    GiftReceipt::SavePaid(kPendingWorldKey, kNoWorld);
    hub.UpdateHubIndicators();
}
