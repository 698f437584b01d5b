/*
 * Draws the battle pass and pays its rewards. BattlePassBD holds the points, the rewards and their
 * claimed marks, and Provider holds the premium flag. Drawing, claiming and the hub indicator all
 * judge a reward through GiftAt, so they agree on what can be claimed. A claim turns the clicked
 * row's node into its sibling index, pays through ShowGetPopUp, sets the mark, redraws and saves.
 * Rows and levels count from zero, while the player reads the level plus one.
 */
#include "hub/pass/HubProgressPanel.h"

#include "hub/shared/PrizeView.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/widgets/ScrollList.h"
#include "platform/ui/widgets/Slider.h"
#include "services/localization/Tr.h"
#include "state/database/BD.h"
#include "state/items/Bag.h"
#include "state/items/ItemView.h"
#include "state/items/PriceLabel.h"
#include "state/player/Provider.h"
#include "state/save/SaveGame.h"
#include "state/shared/AudioSounds.h"
#include "state/shared/Common.h"

REGISTER(HubProgressPanel)

namespace {

constexpr Price kPremiumPrice = Gems(1000);
constexpr float kClaimedAlpha = 0.4f;
constexpr int kGoldText = 57;
constexpr int kGemsText = 58;

constexpr float kFocusDelay = 0.02f;
constexpr int kRowHeight = 150;
/// From the foot of the current row to the top of the list.
constexpr int kFocusHeadroom = 475;

/// The wallet's rewards are the same things as a mini-game's, and are drawn and paid alike.
Reward AsReward(BattlePassReward::RewardType type, int count) {
    using enum BattlePassReward::RewardType;
    // Whatever is neither gold nor gems counts as a random item here, so a new reward type needs
    // its own branch.
    return {type == Gold ? Reward::Type::Gold : type == Gem ? Reward::Type::Gem : Reward::Type::RandomEquip, count};
}

}  // namespace

/// One track's half of a row.
struct HubProgressPanel::Gift {
    RewardType type;
    int count;
    int grade;
    // This refers to the mark inside BattlePassBD's own reward, so setting it changes the stored
    // reward, even through a const Gift.
    bool& claimed;
    /// Its level is reached and its track open.
    bool unlocked;

    bool CanClaim() const { return unlocked && !claimed; }
};

// At level 2 the regular rewards of rows 0, 1 and 2 are unlocked; the premium rewards of the same
// rows also need the premium pass.
HubProgressPanel::Gift HubProgressPanel::GiftAt(int row, Track track, int level) {
    BattlePassReward& reward = BattlePassBD::Instance()->rewards.at(row);
    if (track == Track::Regular) {
        return {reward.regularReward, reward.regularCount, reward.regularItemGrade, reward.regularComplete,
                row <= level};
    }
    return {reward.premiumReward, reward.premiumCount, reward.premiumItemGrade, reward.premiumComplete,
            row <= level && Provider::Instance()->premiumBattlePass};
}

void HubProgressPanel::ShowPanel() {
    HubPanel::ShowPanel();
    UpdatePanel();
    node->SetActive(true);
    Run(FocusScreenOnCurrentLevel());
}

void HubProgressPanel::HidePanel() {
    HubPanel::HidePanel();
    node->SetActive(false);
}

// Closes one layer for each press: the premium offer first, then the reward window, and the panel
// itself only when neither is open.
void HubProgressPanel::ButtonEscape() {
    if (buyPremiumPopUp->IsActiveSelf()) {
        buyPremiumPopUp->SetActive(false);
    } else if (getPopUp->IsActiveSelf()) {
        getPopUp->SetActive(false);
    } else {
        HidePanel();
    }
}

Routine HubProgressPanel::FocusScreenOnCurrentLevel() {
    co_await Wait(kFocusDelay);
    // The first row lies lowest, so the distance is counted from the foot: level 3 gives 3 * 150 +
    // 475 = 925. Taking that from the content's height turns it into a distance from the top.
    const int fromBottom = BattlePassBD::Instance()->GetProgressLevel() * kRowHeight + kFocusHeadroom;
    content->GetInParents<ScrollList>()->ScrollTo(content->Require<Rect>().Size().y - static_cast<float>(fromBottom));
}

void HubProgressPanel::UpdatePanel() {
    const int level = BattlePassBD::Instance()->GetProgressLevel();
    DrawProgress(level);
    for (int row = 0; row < content->ChildCount(); ++row) DrawRow(row, level);
    At("Window/Tracks/ButtonPremium").SetActive(!provider->premiumBattlePass);
    At("Window/Tracks/Premium").SetActive(provider->premiumBattlePass);
    ShowPrice(buyPremiumPopUp->At<Label>("Window/ButtonBuy/_price"), kPremiumPrice);
}

void HubProgressPanel::DrawProgress(int level) {
    const BattlePassBD& pass = *BattlePassBD::Instance();
    // The last level has no next target, so its own entry in pointsToLevel serves as both numbers
    // and the bar stands full: an entry of 500 reads 500/500.
    const bool isLast = level + 1 == std::ssize(pass.pointsToLevel);
    const int target = isLast ? pass.pointsToLevel.at(level) : pass.GetTargetLevelProgressPoints();
    const int points = isLast ? target : pass.GetCurrLevelProgressPoints();
    progressLevelText->SetText(std::to_string(level + 1));
    progressSlider->SetValue(static_cast<float>(points) / static_cast<float>(target));
    progressSlider->At<Label>("_value").SetText(fmt::format("{}/{}", points, target));
}

void HubProgressPanel::DrawRow(int index, int level) {
    const Node& row = content->Child(index);
    row.At<Slider>("Slider").SetValue(index <= level ? 1 : 0);
    DrawGift(row.At("RegularRewardPanel"), GiftAt(index, Track::Regular, level));
    DrawGift(row.At("PremiumRewardPanel"), GiftAt(index, Track::Premium, level));

    Node& marker = row.At("Slider/AvatarBack");
    marker.SetActive(index == level);
    // The avatar and the name are filled in only for the current level's row; in the other rows
    // the marker has just been hidden.
    if (index != level) return;
    marker.At<Image>("Ava").sprite = bd->heroAvatars.at(provider->playerAvatar);
    marker.At<Label>("Text").SetText(provider->playerName);
}

void HubProgressPanel::DrawGift(const Node& tile, const Gift& gift) {
    tile.At<Image>("Icon").sprite = AsReward(gift.type, gift.count).GetRewardIcon();
    tile.At("GradeBack").SetActive(gift.type == RewardType::RandomEquipItem);
    // The colour is looked up even when the back is hidden, so the grade of a gold or gem reward
    // must be a valid index too.
    tile.At<Image>("GradeBack").color = Common::Instance()->gradeColors.at(gift.grade);
    ShowPrizeCount(tile, gift.count);
    tile.Require<CanvasGroup>().alpha = gift.claimed ? kClaimedAlpha : 1;
    tile.At("complete").SetActive(gift.claimed);
    tile.At("Indicator").SetActive(gift.CanClaim());
    // A claimed reward shows no lock even if its track or level no longer counts as open; the
    // faded tile and the "complete" mark stand in its place.
    tile.At("Lock").SetActive(!gift.unlocked && !gift.claimed);
}

void HubProgressPanel::GetRegularReward(const Node& fromPanel) {
    Claim(fromPanel.SiblingIndex(), Track::Regular);
}

// Without the premium pass a click opens the offer instead, whatever the row and the level.
void HubProgressPanel::GetPremiumReward(const Node& fromPanel) {
    if (provider->premiumBattlePass) {
        Claim(fromPanel.SiblingIndex(), Track::Premium);
    } else {
        buyPremiumPopUp->SetActive(true);
    }
}

void HubProgressPanel::Claim(int row, Track track) {
    // The level is read again at the click, so the claim is judged by the present state and not by
    // what was last drawn.
    const Gift gift = GiftAt(row, track, BattlePassBD::Instance()->GetProgressLevel());
    if (!gift.CanClaim()) return;
    ShowGetPopUp(gift.type, gift.count, gift.grade);
    // The mark must be set before UpdatePanel, which reads it back through GiftAt to fade the tile
    // and put out its indicator. From then on CanClaim turns further clicks away.
    gift.claimed = true;
    UpdatePanel();
    SaveGame::Instance()->SAVE();
}

void HubProgressPanel::ShowGetPopUp(RewardType rewardType, int count, int grade) {
    ItemView& view = getPopUp->At<ItemView>("Window");
    ShowPrizeCount(*view.node, count);
    if (rewardType == RewardType::RandomEquipItem) {
        // The bag picks the item and the window shows the one it returns, so what is shown is what
        // was added.
        view.Show(bag->AddRandomEquipItemOfGrade(grade));
    } else {
        const Reward reward = AsReward(rewardType, count);
        reward.SendRewardToPlayer(false);
        // One window serves all reward types, so the grade back has to be switched off for gold
        // and gems, which have no grade to show.
        view.gradeBack->node->SetActive(false);
        view.icon->sprite = reward.GetRewardIcon();
        view.nameText->SetText(Tr(rewardType == RewardType::Gold ? kGoldText : kGemsText));
    }
    getPopUp->SetActive(true);
}

void HubProgressPanel::BuyPremiumBattlePassForGem() {
    // Ownership is tested first and the test stops there, so a player who has the premium pass is
    // not charged again.
    if (provider->premiumBattlePass || !bag->TrySpend(kPremiumPrice)) return;
    provider->premiumBattlePass = true;
    UpdatePanel();
    buyPremiumPopUp->SetActive(false);
    SaveGame::Instance()->SAVE();
    AudioSounds::Instance()->PlayUnlockSound();
}

bool HubProgressPanel::ShowHubIndicator() const {
    const int level = BattlePassBD::Instance()->GetProgressLevel();
    // Rows above the level are locked on both tracks, so the search can end at the level itself.
    for (int row = 0; row <= level; ++row) {
        if (GiftAt(row, Track::Regular, level).CanClaim() || GiftAt(row, Track::Premium, level).CanClaim()) return true;
    }
    return false;
}
