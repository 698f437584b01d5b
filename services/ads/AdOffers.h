#pragma once

#include <string>

#include "platform/scene/Component.h"

/// How every screen offers something for an advertisement. With the player's advertisements off, none is shown and
/// none is counted.
///
///     void HubShopPanel::BuyGoldForAds() { AdOffers::Offer(*this, "SendGoldForAdsToPlayer"); }
///     void HubShopPanel::SendGoldForAdsToPlayer() { AdOffers::CountWatched(); ... }
namespace AdOffers {

/// Real seconds between a screen's exit button and its transition, without and with an interstitial.
inline constexpr float kExitDelay = 0.1f;
inline constexpr float kExitDelayAfterAd = 0.4f;

/// Calls `rewardMethod`, which the requester lists in its METHODS, once the advertisement has been watched.
void Offer(Component& requester, const std::string& rewardMethod, const Data& param = "null");
/// The same, but for an interstitial if one is loaded.
void OfferForInterstitial(Component& requester, const std::string& rewardMethod, const Data& param = "null");
/// For the reward methods that count towards the player's watched advertisements.
void CountWatched();

/// Counts an exit from a level or a mini-game, and shows an interstitial on every fourth. Gives the delay to wait.
[[nodiscard]] float PaceInterstitial();
/// Puts the next paced interstitial off by one exit.
void PostponeInterstitial();

}  // namespace AdOffers
