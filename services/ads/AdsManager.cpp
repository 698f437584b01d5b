/*
 * Passes requests to the provider, mostly behind two gates: that it is ready and that ShowAds is
 * on. A rewarded request first stores its target, method and parameter as the one pending reward,
 * then picks the kind of advertisement, or delivers at once when ShowAds is off. Meanwhile two
 * timers, run down in real time each frame, reload the kind that is not loaded.
 */
#include "services/ads/AdsManager.h"

#include <utility>

#include "platform/device/Device.h"
#include "platform/ui/Label.h"
#include "services/ads/AdEarnings.h"
#include "services/ads/AdsProvider.h"
#include "services/localization/Tr.h"
#include "services/widgets/RanOut.h"
#include "services/widgets/Timer.h"

REGISTER(AdsManager)

namespace {

/// True once a period.
bool IsDue(float& timer, float period, float seconds) {
    if (!RanOut(timer, seconds)) return false;
    // Refilled with the whole period, so one long frame leads to a single attempt, not several.
    timer = period;
    return true;
}

}  // namespace

void AdsManager::Initialize() {
    if (Initialized || !ShowAds) return;
    // Both timers start full, so the first automatic load comes a period later at the earliest.
    _interstitialLoadTimer = interstitialAutoLoadingTime;
    _rewardedLoadTimer = rewardedAutoLoadingTime;
    adsProvider->node->SetActive(true);
    adsProvider->Initialize();
}

void AdsManager::LoadBanner() {
    if (Initialized) adsProvider->LoadBanner();
}

void AdsManager::ShowBanner() {
    if (Initialized && ShowAds) adsProvider->ShowBanner();
}

void AdsManager::HideBanner() {
    // Does not ask for ShowAds, so a banner can still be taken away after advertisements are
    // switched off.
    if (Initialized) adsProvider->HideBanner();
}

void AdsManager::DestroyBanner() {
    if (Initialized) adsProvider->DestroyBanner();
}

void AdsManager::ReportBannerRevenue() {
    if (bannerRevenueForSendAnalytic <= 0) return;
    // The sum is emptied as it is read, so no amount is reported twice.
    ReportAdEarnings("BANNER", std::exchange(bannerRevenueForSendAnalytic, 0), "banner", AdFormat::Banner);
    Log::Message("[AD REVENUE] Send Banner Revenue Analytics");
}

void AdsManager::LoadInterstitial() {
    if (Initialized) adsProvider->LoadInterstitial();
}

void AdsManager::LoadRewarded() {
    if (Initialized && ShowAds) adsProvider->LoadRewarded();
}

bool AdsManager::InterstitialIsLoaded() const {
    return adsProvider->InterstitialIsLoaded();
}

bool AdsManager::RewardedIsLoaded() const {
    return adsProvider->RewardedIsLoaded();
}

void AdsManager::ShowInterstitial(bool whenRewarded) {
    if (Initialized && ShowAds) adsProvider->ShowInterstitial(whenRewarded);
}

void AdsManager::ShowRewarded(Node* obj, const std::string& method, const Data& param, bool mustShowAds) {
    // Stored before the choice below, since one branch delivers it immediately.
    adsReward = {obj, method, param};
    if (mustShowAds) {
        if (Initialized) adsProvider->ShowRewarded();
    } else if (!ShowAds) {
        SendRewardToPlayer();
    } else if (TakeSubstitutionStep() && InterstitialIsLoaded()) {
        ShowInterstitial(true);
    } else {
        adsProvider->ShowRewarded();
    }
}

void AdsManager::ShowInterstitialLikeRewarded(Node* obj, const std::string& method, const Data& param) {
    adsReward = {obj, method, param};
    if (InterstitialIsLoaded()) {
        ShowInterstitial(true);
    } else {
        ShowRewarded(obj, method, param, false);
    }
}

void AdsManager::SendRewardToPlayer() {
    // Emptied before the call, so that a reward method which requests another advertisement keeps
    // its new pending reward. A second delivery finds no target and does nothing.
    const AdsReward reward = std::exchange(adsReward, {});
    if (reward.targetGO) reward.targetGO->Send(reward.methodName, reward.param);
}

void AdsManager::ShowLoadAdUI() {
    const bool reachable = Device::Current().http.IsReachable();
    loadingUI->At<Label>("Text").SetText(Tr(reachable ? loadAdLocalizID : noInternetLocalizID));
    if (reachable) {
        loadingUI->Require<Timer>().StartTimer();
    } else {
        loadingUI->At("ButtonABORT").SetActive(true);
    }
    loadingUI->SetActive(true);
}

void AdsManager::HideLoadAdUI() {
    loadingUI->Require<Timer>().StopTimer();
    loadingUI->SetActive(false);
}

void AdsManager::OnFrame(const Frame& frame) {
    if (!Initialized) return;
    if (interstitialAutoLoading && IsDue(_interstitialLoadTimer, interstitialAutoLoadingTime, frame.realDelta)) {
        if (!InterstitialIsLoaded()) LoadInterstitial();
    }
    if (rewardedAutoLoading && IsDue(_rewardedLoadTimer, rewardedAutoLoadingTime, frame.realDelta)) {
        if (!RewardedIsLoaded()) LoadRewarded();
    }
}

bool AdsManager::TakeSubstitutionStep() {
    if (!allowUseInterstitialWhenRewarded) return false;
    // From 1 with a threshold of 2, the first request raises the count to 2 and the second is a
    // turn, which resets it to 0. Two more requests then pass before the next turn, the fifth.
    const bool isTurn = currRewardedStepToInterstitial >= stepsToInterstitial;
    currRewardedStepToInterstitial = isTurn ? 0 : currRewardedStepToInterstitial + 1;
    return isTurn;
}
