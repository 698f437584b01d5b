/*
 * Runs a claim from pop-up to payout for panels that supply the offer. OpenPopUp shows the prize;
 * the plain claim then pays at once, while the advertised one pays when SendRewardToPlayer is
 * called. Both ask StandingOffer before paying and end in Pay, which credits the bag, marks the
 * offer as used and saves.
 */
#include "hub/shared/ClaimPanel.h"

#include "hub/HubUI.h"
#include "hub/shared/PrizeView.h"
#include "services/ads/AdOffers.h"
#include "state/items/Bag.h"
#include "state/save/SaveGame.h"
#include "state/shared/AudioSounds.h"

REGISTER(ClaimPanel)

namespace {

constexpr const char* kNotice = "ADD_NOTIFICATION";
constexpr int kAdFactor = 2;

}  // namespace

void ClaimPanel::ShowPanel() {
    HubPanel::ShowPanel();
    UpdatePanel();
    node->SetActive(true);
}

void ClaimPanel::HidePanel() {
    HubPanel::HidePanel();
    node->SetActive(false);
}

// Does nothing while the pop-up is open, so the panel cannot close beneath it.
void ClaimPanel::ButtonEscape() {
    if (!getRewardPanel->IsActiveSelf()) HidePanel();
}

void ClaimPanel::OpenPopUp(Prize prize) {
    ShowPrizeCount(getRewardPanel->At("Window/Gold"), prize.gold);
    ShowPrizeCount(getRewardPanel->At("Window/Gems"), prize.gems);
    At(kNotice).SetActive(false);
    getRewardPanel->SetActive(true);
    AudioSounds::Instance()->PlayPopUpSound();
}

void ClaimPanel::GetStandartReward() {
    if (const auto prize = StandingOffer()) Pay(*prize, 1);
}

// The callback goes by name, so the string must match the method.
void ClaimPanel::GetAdsReward() {
    if (StandingOffer()) AdOffers::Offer(*this, "SendRewardToPlayer");
}

void ClaimPanel::SendRewardToPlayer() {
    const auto prize = StandingOffer();
    if (!prize) return;
    AdOffers::CountWatched();
    Pay(*prize, kAdFactor);
}

// The offer is used up before the redraw and the save, so both include the claim. A prize of 50
// gold and 3 gems with times 2 pays 100 and 6 and reports "x2".
void ClaimPanel::Pay(Prize prize, int times) {
    ShowAddInBagNotification(prize.gold * times, prize.gems * times);
    bag->AddGold(prize.gold * times);
    bag->AddGem(prize.gems * times);
    UseUpOffer(fmt::format("x{}", times));
    UpdatePanel();
    getRewardPanel->SetActive(false);
    SaveGame::Instance()->SAVE();
    HubUI::Instance()->UpdateHubIndicators();
}

void ClaimPanel::ShowAddInBagNotification(int goldCount, int gemCount) {
    Node& notice = At(kNotice);
    ShowPrizeCount(notice.At("BackGold"), goldCount);
    ShowPrizeCount(notice.At("BackGems"), gemCount);
    notice.SetActive(true);
}
