/*
 * Runs the panel of the gold and gem mines: collecting, upgrades, the opening of the gem mine and
 * the timed speed bonus. Each action takes a mine's index and finds its state in Mining, its steps
 * in the database, its fixed terms in kTerms and its nodes through ViewOf. Changes end in
 * RedrawAndSave, while OnFrame moves only the sliders and countdowns. Collecting either pays at
 * once or leaves the stock in place until the bonus pop-up is answered.
 */
#include "hub/mines/HubMinePanel.h"

#include <algorithm>

#include "hub/HubUI.h"
#include "hub/shared/Ladder.h"
#include "hub/shared/PrizeView.h"
#include "platform/animation/Animation.h"
#include "platform/device/Device.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/widgets/Slider.h"
#include "services/ads/AdOffers.h"
#include "services/analytics/CollectAnalytics.h"
#include "state/database/BD.h"
#include "state/database/Reward.h"
#include "state/items/Bag.h"
#include "state/items/PriceLabel.h"
#include "state/numbers/NumberText.h"
#include "state/player/BattlePassBD.h"
#include "state/player/GameStatistics.h"
#include "state/player/Mining.h"
#include "state/save/SaveGame.h"
#include "state/shared/AudioSounds.h"

REGISTER(HubMinePanel)

namespace {

/// What sets one mine apart from the other.
struct MineTerms {
    const char* ident;
    // The preference that counts this mine's full collections, kept apart for each mine.
    const char* offerCounterKey;
    const char* statistic;
    Price::Currency stepCurrency;
    /// The seconds in which it digs as many units as its speed step says.
    float speedPeriod;
};

constexpr std::array kMines = {MineIndex::Gold, MineIndex::Gem};
// Indexed by the mine's number, so the order must match MineIndex. Each mine's steps are paid for
// in what the other one digs.
constexpr std::array kTerms = {
    MineTerms{"gold", "GOLD_MINE_BONUS_COUNTER", Statistic::kGoldMined, Price::Currency::Gems, 1},
    MineTerms{"gem", "GEM_MINE_BONUS_COUNTER", Statistic::kGemsMined, Price::Currency::Gold, 100},
};

constexpr Price kGemMinePrice = Gold(15000);
// Must be above zero, because IsOpen takes a mine with any speed as open. At this rate one gem
// takes 1 / 0.0001 = 10000 seconds.
constexpr float kGemMineOpeningSpeed = 0.0001f;
constexpr int kGemMinePassPoints = 20;
constexpr double kBonusSeconds = 3600;
constexpr int kBonusPassPoints = 1;
constexpr int kFirstOfferCount = 1;
constexpr int kOfferAtCount = 2;

/// Counts a collection of a full mine. The second, and then every third, comes with the offer to double it.
bool CountTowardsOffer(int mine) {
    const char* key = kTerms.at(mine).offerCounterKey;
    // The count starts at 1, so the first full collection stores 2 and the second makes the offer
    // and stores 0. The next two bring it back to 2, which puts the offers at collections 2, 5, 8
    // and so on.
    const int count = Prefs().GetInt(key, kFirstOfferCount);
    Prefs().SetInt(key, count == kOfferAtCount ? 0 : SaturatingAdd(count, 1));
    return count == kOfferAtCount;
}

Reward Yield(int mine, int count) {
    return {mine == MineIndex::Gold ? Reward::Type::Gold : Reward::Type::Gem, count};
}

}  // namespace

void HubMinePanel::ShowPanel() {
    HubPanel::ShowPanel();
    // Set before anything else, because the drawing and the buttons reach the mines through it.
    mining = Mining::Instance();
    for (const int mine : kMines) {
        // MineState refers to the mine's own values, so this empties the real progress bar of a
        // full mine although the state is const.
        if (const MineState state = mining->StateOf(mine); state.IsFull()) state.progress = 0;
    }
    UpdatePanel();
    node->SetActive(true);
    for (const int mine : kMines) SwingAxe(mine);
}

void HubMinePanel::HidePanel() {
    HubPanel::HidePanel();
    // Closing may cut the collecting animation short, so its effect is hidden by hand and can't
    // still be standing there at the next opening.
    for (const int mine : kMines) ViewOf(mine).stock.At<CanvasGroup>("TakeFX").alpha = 0;
    node->SetActive(false);
}

void HubMinePanel::UpdatePanel() {
    for (const int mine : kMines) {
        Node& panel = ViewOf(mine).panel;
        // While the bonus runs, its countdown takes the place of the button that offers it.
        const bool boosted = mining->StateOf(mine).bonusActive;
        ShowStock(mine);
        SpeedLadder(mine).Show(panel.At("UpgradeSpeed"));
        CapacityLadder(mine).Show(panel.At("UpgradeCapacity"));
        panel.At("ButtonAddSpeed").SetActive(!boosted);
        panel.At("AddedSpeedTimeLeft").SetActive(boosted);
    }
    gemPanel->At("STOP_PANEL").SetActive(!IsOpen(MineIndex::Gem));
    ShowPrice(gemPanel->At<Label>("STOP_PANEL/ButtonOpenMine/_price"), kGemMinePrice);
}

void HubMinePanel::ShowStock(int mine) {
    const MineState state = mining->StateOf(mine);
    Label& count = ViewOf(mine).stock.At<Label>("_count");
    count.SetText(std::to_string(state.mined));
    count.color = state.IsFull() ? kGreen : kWhite;
}

void HubMinePanel::SwingAxe(int mine) {
    // A closed mine's axe stays still.
    if (IsOpen(mine)) ViewOf(mine).slider.At<Animation>("AxePivot").Play();
}

void HubMinePanel::OnFrame(const Frame&) {
    for (const int mine : kMines) {
        const MineState state = mining->StateOf(mine);
        const View view = ViewOf(mine);
        view.slider.SetValue(static_cast<float>(state.progress));
        if (state.bonusActive) view.bonusTime.SetText(CountdownText(state.bonusTimer));
    }
}

bool HubMinePanel::ShowAvailableIndicator() const {
    // Asks Mining directly and not through the member, which ShowPanel sets, so the hub can call
    // this before the panel was ever opened.
    return std::ranges::any_of(kMines, [](int mine) { return Mining::Instance()->StateOf(mine).IsFull(); });
}

void HubMinePanel::Collect(int mine) {
    const MineState state = mining->StateOf(mine);
    if (state.mined <= 0) return;
    // The order matters: CountTowardsOffer changes the stored count, so it may run only for a full
    // mine. With a capacity of 500, collecting 499 pays at once and doesn't bring the offer
    // nearer.
    if (state.mined == state.capacity && CountTowardsOffer(mine)) {
        ShowBonusPopUp(mine == MineIndex::Gem, state.mined);
    } else {
        PayOut(mine, state.mined);
    }
}

void HubMinePanel::PayOut(int mine, int amount) {
    Yield(mine, amount).SendRewardToPlayer(false);
    Node& stock = ViewOf(mine).stock;
    stock.At<Label>("TakeFX/_count").SetText(fmt::format("+{}", amount));
    stock.Require<Animation>().Play();
    GameStatistics::Instance()->AddStatisticData(kTerms.at(mine).statistic, static_cast<float>(amount));
    // The whole stock is cleared whatever the amount paid, which is twice the stock after an
    // advertisement.
    mining->StateOf(mine).mined = 0;
    // This also prevents a second payment, since both answers of the pop-up do nothing once it is
    // closed.
    bonusPopUp->SetActive(false);
    RedrawAndSave();
    HubUI::Instance()->UpdateHubIndicators();
}

void HubMinePanel::ShowBonusPopUp(bool isGem, int sourceCount) {
    // The mine and the amount are kept until the player answers, so the answer pays what the
    // pop-up showed.
    _isGem = isGem;
    _sourceCount = sourceCount;
    Image& resource = bonusPopUp->At<Image>("Window/Resource");
    resource.sprite = Yield(PopUpMine(), sourceCount).GetRewardIcon();
    ShowPrizeCount(*resource.node, sourceCount);
    bonusPopUp->SetActive(true);
    AudioSounds::Instance()->PlayPopUpSound();
}

void HubMinePanel::PopUpGetStandartReward() {
    if (bonusPopUp->IsActiveSelf()) PayOut(PopUpMine(), _sourceCount);
}

void HubMinePanel::PopUpGetBonusReward() {
    // The method to call back is given by name, so renaming it means changing this text too.
    AdOffers::Offer(*this, "PopUpSendBonusRewardToPlayer");
}

void HubMinePanel::PopUpSendBonusRewardToPlayer() {
    // The answer may arrive after the pop-up was closed by the plain reward; then nothing more is
    // paid.
    if (!bonusPopUp->IsActiveSelf()) return;
    AdOffers::CountWatched();
    // Doubles the amount, 300 to 600, and stops at the largest number instead of overflowing.
    PayOut(PopUpMine(), SaturatingAdd(_sourceCount, _sourceCount));
    CollectAnalytics::Instance()->LogEvent("double_mine_reward", "ident", kTerms.at(PopUpMine()).ident);
}

void HubMinePanel::UpgradeSpeed(int mine) {
    // The test for an open mine comes first, so nothing can be bought for a closed one, and a
    // failed purchase leaves the speed alone.
    if (!IsOpen(mine) || !SpeedLadder(mine).TryBuy(ViewOf(mine).panel.At("UpgradeSpeed"))) return;
    // Read after the purchase, so it gives the new step's value. A value of 5 makes 5 units a
    // second for gold, but 5 / 100 = 0.05 for gems.
    mining->StateOf(mine).speed = bd->mines.at(mine).GetSpeedValue() / kTerms.at(mine).speedPeriod;
    RedrawAndSave();
}

void HubMinePanel::UpgradeCapacity(int mine) {
    if (!IsOpen(mine) || !CapacityLadder(mine).TryBuy(ViewOf(mine).panel.At("UpgradeCapacity"))) return;
    mining->StateOf(mine).capacity = bd->mines.at(mine).GetCapacityValue();
    RedrawAndSave();
}

void HubMinePanel::OpenGemMine() {
    // A mine that is already open returns before the bag is touched, so it can't be paid for
    // twice.
    if (IsOpen(MineIndex::Gem) || !bag->TrySpend(kGemMinePrice)) return;
    // The speed is what opens the mine, so it is set before the redraw that removes the closed
    // sign.
    mining->gemMiningSpeed = kGemMineOpeningSpeed;
    BattlePassBD::Instance()->AddProgressPoints(kGemMinePassPoints);
    RedrawAndSave();
    // ShowPanel passed over this axe while the mine was closed, so it is started now.
    SwingAxe(MineIndex::Gem);
    AudioSounds::Instance()->PlayUnlockSound();
    CollectAnalytics::Instance()->LogEvent("buy_gem_mine");
}

void HubMinePanel::AddGoldSpeedForAds() {
    AdOffers::Offer(*this, "ACTIVATE_GOLD_BONUS");
}

void HubMinePanel::AddGemSpeedForAds() {
    AdOffers::Offer(*this, "ACTIVATE_GEM_BONUS");
}

void HubMinePanel::ActivateBonus(int mine) {
    const MineState state = mining->StateOf(mine);
    // A running bonus is neither restarted nor made longer, and a closed mine gets none; in both
    // cases no pass points are given.
    if (!IsOpen(mine) || state.bonusActive) return;
    state.bonusTimer = kBonusSeconds;
    state.bonusActive = true;
    BattlePassBD::Instance()->AddProgressPoints(kBonusPassPoints);
    AdOffers::CountWatched();
    RedrawAndSave();
    CollectAnalytics::Instance()->LogEvent("mine_activate_bonus_speed", "ident", kTerms.at(mine).ident);
}

void HubMinePanel::RedrawAndSave() {
    UpdatePanel();
    SaveGame::Instance()->SAVE();
}

bool HubMinePanel::IsOpen(int mine) const {
    // The speed serves as the flag: a closed mine stands at 0 until OpenGemMine gives it a value.
    return mining->StateOf(mine).speed > 0;
}

HubMinePanel::View HubMinePanel::ViewOf(int mine) const {
    // Any index other than gold's gives the gem mine's nodes.
    if (mine == MineIndex::Gold)
        return {*goldPanel, goldPanel->At("CollectedGold"), *goldSlider, *bonusGoldSpeedTimeText};
    return {*gemPanel, gemPanel->At("Collected"), *gemSlider, *bonusGemSpeedTimeText};
}

Ladder HubMinePanel::SpeedLadder(int mine) const {
    // The ladder is built anew for each use. UpgradeSpeed reads the new step back from this same
    // record, so a purchase has to be written here and not to a copy.
    Mine& record = bd->mines.at(mine);
    return {record.speedSteps, record.currSpeedStep, kTerms.at(mine).stepCurrency};
}

Ladder HubMinePanel::CapacityLadder(int mine) const {
    Mine& record = bd->mines.at(mine);
    return {record.capacitySteps, record.currCapacityStep, kTerms.at(mine).stepCurrency};
}
