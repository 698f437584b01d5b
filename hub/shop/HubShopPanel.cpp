/*
 * Hands out gold and gems through three daily offers and one exchange of gems for gold. BuyGold
 * and BuyGem route a press: the free gift and the exchange pay at once, while an advertised offer
 * pays when its Send method is called. The uses left are counted in Provider, and a payout takes
 * one, except for the exchange, which has no limit here. Payouts end in FinishDeal, which shows
 * the pop-up, redraws the panel and saves.
 */
#include "hub/shop/HubShopPanel.h"

#include "hub/HubUI.h"
#include "hub/shared/PrizeView.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Label.h"
#include "services/ads/AdOffers.h"
#include "state/items/Bag.h"
#include "state/items/PriceLabel.h"
#include "state/player/Provider.h"
#include "state/save/SaveGame.h"
#include "state/shared/AudioSounds.h"
#include "state/shared/Common.h"

REGISTER(HubShopPanel)

namespace {

constexpr int kBaseGold = 300;
constexpr int kGoldPerUpgrade = 25;
constexpr int kExchangeFactor = 7;
constexpr Price kExchangePrice = Gems(300);
constexpr int kGemsForAd = 10;
constexpr float kUsedUpAlpha = 0.2f;

// Takes one use and tells whether there was one; at zero or below the count stays as it is.
bool TakeUse(int& usesLeft) {
    if (usesLeft <= 0) return false;
    --usesLeft;
    return true;
}

void DrawAmount(const Node& offer, int amount) {
    offer.At<Label>("Header/Text").SetText(std::to_string(amount));
}

// A used-up offer is dimmed and loses its indicator, but it stays in place.
void DrawDailyOffer(const Node& offer, int amount, int usesLeft) {
    DrawAmount(offer, amount);
    offer.Require<CanvasGroup>().alpha = usesLeft > 0 ? 1 : kUsedUpAlpha;
    offer.At("ButtonBUY/Indicator").SetActive(usesLeft > 0);
    offer.At<Label>("ButtonBUY/Indicator/_count").SetText(std::to_string(usesLeft));
}

}  // namespace

void HubShopPanel::ShowPanel() {
    HubPanel::ShowPanel();
    UpdatePanel();
    node->SetActive(true);
}

void HubShopPanel::HidePanel() {
    HubPanel::HidePanel();
    node->SetActive(false);
}

void HubShopPanel::UpdatePanel() {
    UpdateGemsSection();
    UpdateGoldSection();
}

void HubShopPanel::UpdateGemsSection() {
    DrawDailyOffer(content->At("GemsPanel/GemAds"), kGemsForAd, provider->dailyDiamondsBonusForAdsCount);
}

void HubShopPanel::UpdateGoldSection() {
    DrawDailyOffer(content->At("GoldPanel/GoldFree"), GoldOf(Free), provider->dailyGoldBonusForFreeCount);
    DrawDailyOffer(content->At("GoldPanel/GoldAds"), GoldOf(ForAd), provider->dailyGoldBonusForAdsCount);
    DrawAmount(content->At("GoldPanel/GoldGems"), GoldOf(ForGems));
    ShowPrice(content->At<Label>("GoldPanel/GoldGems/ButtonBUY/_price"), kExchangePrice);
}

// With 4 upgrades the base is 300 + 25 * 4 = 400: 200 for free, 400 for an advertisement and 2800
// for gems. Halving drops the fraction, so a base of 325 gives 162.
int HubShopPanel::GoldOf(GoldOffer offer) const {
    const int base = kBaseGold + kGoldPerUpgrade * provider->GetTotalStaticParamUpgradesCount();
    if (offer == Free) return base / 2;
    return offer == ForGems ? base * kExchangeFactor : base;
}

// The advertised offer only checks for a use here; SendGoldForAdsToPlayer takes it. An index
// outside GoldOffer does nothing.
void HubShopPanel::BuyGold(int index) {
    if (index == Free) SendGoldForFreeToPlayer();
    if (index == ForAd && provider->dailyGoldBonusForAdsCount > 0) AdOffers::Offer(*this, "SendGoldForAdsToPlayer");
    if (index == ForGems && bag->TrySpend(kExchangePrice)) PayGold(ForGems);
}

void HubShopPanel::BuyGem(int index) {
    if (index == 0 && provider->dailyDiamondsBonusForAdsCount > 0) AdOffers::Offer(*this, "SendDiamondsForAdsToPlayer");
}

void HubShopPanel::SendGoldForFreeToPlayer() {
    if (TakeUse(provider->dailyGoldBonusForFreeCount)) PayGold(Free);
}

// Takes the use before paying, so a further call cannot pay once the count is at zero.
void HubShopPanel::SendGoldForAdsToPlayer() {
    if (!TakeUse(provider->dailyGoldBonusForAdsCount)) return;
    AdOffers::CountWatched();
    PayGold(ForAd);
}

void HubShopPanel::SendDiamondsForAdsToPlayer() {
    if (!TakeUse(provider->dailyDiamondsBonusForAdsCount)) return;
    AdOffers::CountWatched();
    bag->AddGem(kGemsForAd, true);
    FinishDeal(Common::Instance()->gemHeapSprite, kGemsForAd);
}

void HubShopPanel::PayGold(GoldOffer offer) {
    bag->AddGold(GoldOf(offer), true);
    FinishDeal(Common::Instance()->goldHeapSprite, GoldOf(offer));
}

// Runs after the bag and the count of uses have changed, so the redraw, the indicators and the
// save reflect both.
void HubShopPanel::FinishDeal(const Asset<Sprite>& sprite, int count) {
    ShowPopUp(sprite, count);
    UpdatePanel();
    HubUI::Instance()->UpdateHubIndicators();
    SaveGame::Instance()->SAVE();
}

void HubShopPanel::ShowPopUp(const Asset<Sprite>& sprite, int count) {
    ShowReceived(*popUp, sprite, count);
    AudioSounds::Instance()->PlayPopUpSound();
}

// The exchange for gems has no daily count and does not raise the indicator.
bool HubShopPanel::ShowMenuIndicator() const {
    const Provider& player = *Provider::Instance();
    return player.dailyGoldBonusForFreeCount > 0 || player.dailyGoldBonusForAdsCount > 0 ||
           player.dailyDiamondsBonusForAdsCount > 0;
}
