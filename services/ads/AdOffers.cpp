/*
 * Sends requests for a reward to the manager while the player's setting is on, and otherwise calls
 * the reward method on the requester's node at once. The same setting guards both counters, which
 * live in the player's state.
 */
#include "services/ads/AdOffers.h"

#include "services/ads/AdsManager.h"
#include "state/player/Provider.h"

namespace AdOffers {
namespace {

constexpr int kExitsBetweenInterstitials = 3;

bool AdsAreOn() {
    return Provider::Instance()->showAds;
}

}  // namespace

void Offer(Component& requester, const std::string& rewardMethod, const Data& param) {
    if (AdsAreOn()) {
        AdsManager::Instance()->ShowRewarded(requester.node, rewardMethod, param, false);
    } else {
        requester.node->Send(rewardMethod, param);
    }
}

void OfferForInterstitial(Component& requester, const std::string& rewardMethod, const Data& param) {
    if (AdsAreOn()) {
        AdsManager::Instance()->ShowInterstitialLikeRewarded(requester.node, rewardMethod, param);
    } else {
        requester.node->Send(rewardMethod, param);
    }
}

void CountWatched() {
    if (AdsAreOn()) ++Provider::Instance()->totalWatchedAds;
}

float PaceInterstitial() {
    if (!AdsAreOn()) return kExitDelay;
    int& steps = Provider::Instance()->stepsToShowInterstitial;
    // From 0, three exits raise the count to 3; the fourth finds it there and starts again.
    if (steps < kExitsBetweenInterstitials) {
        ++steps;
        return kExitDelay;
    }
    steps = 0;
    AdsManager::Instance()->ShowInterstitial(false);
    return kExitDelayAfterAd;
}

void PostponeInterstitial() {
    // The count may go below zero: from -1, four exits pass and the fifth shows the interstitial.
    if (AdsAreOn()) --Provider::Instance()->stepsToShowInterstitial;
}

}  // namespace AdOffers
