/*
 * Runs the window of an opened chest from drawing its contents to paying them out. Open stops
 * time, draws the amounts and then the two kinds on offer; these stay in the panel's fields until
 * a choice pays from them. The choices end in Close, which gives the speed back and saves, while
 * Dismiss alone hides the window unpaid. Two counters in Prefs carry over between chests and
 * decide when an extra offer appears.
 */
#include "level/screen/ChestPanel.h"

#include "level/GameLevel.h"
#include "level/hero/Player.h"
#include "level/road/Chest.h"
#include "level/screen/GameUI.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Random.h"
#include "platform/device/Device.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "services/ads/AdOffers.h"
#include "services/localization/Tr.h"
#include "state/database/BD.h"
#include "state/items/Bag.h"
#include "state/items/GameItem.h"
#include "state/numbers/Numbers.h"
#include "state/player/GameStatistics.h"
#include "state/player/Provider.h"
#include "state/player/Statistic.h"
#include "state/save/SaveGame.h"
#include "state/shared/AudioSounds.h"
#include "state/shared/Common.h"

REGISTER(ChestPanel)

namespace {

// A quantity that grows evenly with the wave index: kCoins gives 15 at index 0 and 15 + 4 * 5 = 35
// at index 5.
struct Amount {
    int start;
    int perWave;

    int In(int wave) const { return start + perWave * wave; }
};

constexpr Amount kCoins{15, 4};
constexpr Amount kGold{4, 6};
constexpr int kFewestGems = 2;
constexpr int kMostGems = 5;
/// What a currency gains when the other slot holds an item.
constexpr Amount kCoinsBesideItem{0, 3};
constexpr int kGemsBesideItem = 3;

constexpr float kGemChestChance = 35;
constexpr float kGoldBesideGemsChance = 70;
constexpr float kGoldBesideCoinsChance = 90;

constexpr const char* kBothCounter = "CHESTS_BOTH_BUTTON";
constexpr const char* kGiveCounter = "CHESTS_GIVE_BUTTON";
/// The count at which an offer is due.
constexpr int kOfferDue = 2;
constexpr const char* kBothButton = "BUTTON_GET_BOTH";
constexpr const char* kGiveButton = "BUTTON_GIVE";

constexpr float kMuffledVolume = 0.75f;

constexpr int kCoinsNameText = 211, kGoldNameText = 109, kGemsNameText = 110;
constexpr int kCoinsFoundText = 56, kGoldFoundText = 57, kGemsFoundText = 58, kItemFoundText = 256;

// Sets fixed values rather than restoring remembered ones, so lifting the effect twice, as
// TakeBoth does, ends in the same state.
void MuffleMusic(bool muffled) {
    AudioSource& music = *GameLevel::Instance()->musicSource;
    music.lowPass = muffled;
    music.volume = muffled ? kMuffledVolume : 1;
}

void FillSlot(Node& slot, const Asset<Sprite>& frame, const Asset<Sprite>& icon, int count, std::string name) {
    slot.Require<Image>().sprite = frame;
    slot.At<Image>("Icon").sprite = icon;
    slot.At<Label>("_count").SetText(fmt::format("x{}", count));
    slot.At<Label>("_name").SetText(std::move(name));
}

void CountOpenedChest() {
    BD& bd = *BD::Instance();
    bd.AddAchievementProgress(AchievementIndex::Chests);
    GameStatistics::Instance()->AddStatisticData(Statistic::kTotalChests, 1);
    bd.AddPerkProgress(PerkIndex::TreasureHunter, 1);
    ++GameLevel::Instance()->chestsOpened;
}

}  // namespace

// The slots are shown after both draws because DrawSlots may still raise an amount. The chest
// counts as opened here, whatever is chosen later.
void ChestPanel::Open(Chest& chest) {
    fromChest = &chest;
    node->SetActive(true);
    _freeze.Begin();

    const int wave = GameLevel::Instance()->WaveIndex();
    DrawAmounts(wave);
    DrawSlots(wave);
    ShowSlot(At("SLOT_1"), chestSlot1Reward);
    ShowSlot(At("SLOT_2"), chestSlot2Reward);
    ShowOffers();

    CountOpenedChest();
    AudioSounds::Instance()->PlayOpenChestSound();
    MuffleMusic(true);
}

// Prepares all four kinds, though just two will be shown. The buff's percentage is added here,
// before DrawSlots grants its bonus, which therefore stays unbuffed.
void ChestPanel::DrawAmounts(int wave) {
    const BD& bd = *BD::Instance();
    chestCoinsCount = kCoins.In(wave);
    chestGoldCount = kGold.In(wave);
    chestGemCount = Random::Int(kFewestGems, kMostGems + 1);
    chestGameItem = &bd.RandomItem();
    if (!Provider::Instance()->buffChests) return;

    const int percent = Truncate(bd.GetBuffEffectValue(BuffIndex::Chests));
    for (int* amount : {&chestCoinsCount, &chestGoldCount, &chestGemCount}) *amount += WholePercentOf(*amount, percent);
}

// Read as percentages, the chances give gold with gems in 24.5 of 100 chests (35 * 0.7), an item
// with gems in 10.5, coins with gold in 58.5 and coins with an item in 6.5. The coin bonus beside
// an item is 15 at wave index 5 and nothing at 0.
void ChestPanel::DrawSlots(int wave) {
    if (Common::IsSuccesfull(kGemChestChance)) {
        chestSlot1Reward = Common::IsSuccesfull(kGoldBesideGemsChance) ? Kind::Gold : Kind::Item;
        chestSlot2Reward = Kind::Gems;
        if (chestSlot1Reward == Kind::Item) chestGemCount += kGemsBesideItem;
    } else {
        chestSlot1Reward = Kind::Coins;
        chestSlot2Reward = Common::IsSuccesfull(kGoldBesideCoinsChance) ? Kind::Gold : Kind::Item;
        if (chestSlot2Reward == Kind::Item) chestCoinsCount += kCoinsBesideItem.In(wave);
    }
}

void ChestPanel::ShowSlot(Node& slot, Kind kind) const {
    const Common& common = *Common::Instance();
    switch (kind) {
        case Kind::Coins:
            return FillSlot(slot, common.commonFrame, common.silverHeapSprite, chestCoinsCount, Tr(kCoinsNameText));
        case Kind::Gold:
            return FillSlot(slot, common.orangeFrame, common.goldHeapSprite, chestGoldCount, Tr(kGoldNameText));
        case Kind::Gems:
            return FillSlot(slot, common.purpleFrame, common.gemHeapSprite, chestGemCount, Tr(kGemsNameText));
        case Kind::Item:
            return FillSlot(slot, common.commonFrame, chestGameItem->icon, 1, chestGameItem->GetItemName(false));
    }
}

// An offer of both rewards stops the counting, so it returns at each chest until TakeBoth clears
// its counter. From the initial 1 and 0, the first chest offers nothing and leaves 2 and 1, and
// the second offers both. Once that is taken, the third leaves 1 and 2, and the fourth offers the
// gift to the guards and leaves 2 and 0.
void ChestPanel::ShowOffers() {
    const int bothCount = Prefs().GetInt(kBothCounter, 1);
    const int giveCount = Prefs().GetInt(kGiveCounter);
    const bool both = bothCount >= kOfferDue;
    const bool give = !both && giveCount >= kOfferDue;
    if (!both) {
        Prefs().SetInt(kBothCounter, bothCount + 1);
        Prefs().SetInt(kGiveCounter, give ? 0 : giveCount + 1);
    }
    At(kBothButton).SetActive(both);
    At(kGiveButton).SetActive(give);
    At("GiveHelp").SetActive(give);
}

void ChestPanel::TakeOne(int index) {
    // Index 0 means the first slot, any other number the second.
    if (IsOpen()) Take(index == 0 ? chestSlot1Reward : chestSlot2Reward);
}

// The offer is checked once, up front, because the first Take already hides the window. The second
// one closes it again, which leaves the speed alone, as the freeze holds no saved value by then.
void ChestPanel::TakeBoth() {
    if (!Offers(kBothButton)) return;
    Take(chestSlot1Reward);
    Take(chestSlot2Reward);
    AdOffers::CountWatched();
    Prefs().SetInt(kBothCounter, 0);
}

void ChestPanel::GiveToGuards() {
    if (!Offers(kGiveButton)) return;
    Player::Instance()->ForEachGuard([](Guard& guard) { guard.ApplyBuffHappy(); });
    GameStatistics::Instance()->AddStatisticData(Statistic::kGiveGuardsTreasure, 1);
    BD::Instance()->AddPerkProgress(PerkIndex::Generous, 1);
    Close();
}

void ChestPanel::Take(Kind kind) {
    Pay(kind);
    Close();
}

// Coins go to the running level, gold and gems to the bag. A currency also leaves its heap at the
// chest, so fromChest must still be there; an item leaves none.
void ChestPanel::Pay(Kind kind) {
    GameLevel& level = *GameLevel::Instance();
    GameUI& ui = *GameUI::Instance();
    Bag& bag = *Bag::Instance();
    switch (kind) {
        case Kind::Coins:
            level.AddCoins(chestCoinsCount);
            ui.ShowGain(kCoinsFoundText, chestCoinsCount, GameUI::kCoinToast);
            return fromChest->LeaveHeap(*fromChest->silverHeap);
        case Kind::Gold:
            bag.AddGold(chestGoldCount, true);
            ui.ShowGain(kGoldFoundText, chestGoldCount, GameUI::kGoldToast);
            return fromChest->LeaveHeap(*fromChest->goldHeap);
        case Kind::Gems:
            bag.AddGem(chestGemCount, true);
            ui.ShowGain(kGemsFoundText, chestGemCount, GameUI::kGemToast);
            return fromChest->LeaveHeap(*fromChest->gemHeap);
        case Kind::Item:
            bag.AddGameItem(*chestGameItem, 0, 0);
            ui.ShowNotification(fmt::format("{}: {}", Tr(kItemFoundText), chestGameItem->GetItemName(false)), kWhite);
            ++level.itemsCollected;
    }
}

// The speed has to come back before Dismiss, which forgets it. Saving comes last, so that the
// reward is already booked.
void ChestPanel::Close() {
    _freeze.End();
    Dismiss();
    SaveGame::Instance()->SAVE();
}

void ChestPanel::Dismiss() {
    _freeze.Forget();
    node->SetActive(false);
    MuffleMusic(false);
}
