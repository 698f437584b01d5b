/*
 * Passes AdsManager's requests for banners, interstitials and rewarded videos to the AdService on
 * the same node, and brings the service's events back. Initialize starts the service;
 * OnInitialized fills _manager and hooks up the callbacks, and until then requests to load a
 * full-screen advertisement do nothing and the readiness tests answer false. The show calls
 * display a loaded full-screen advertisement or begin loading one. Impressions add to revenue
 * totals held by AdsManager, which is also asked to pay rewards and to open or hide the load-ad
 * screen.
 */
#include "services/ads/MediationAds.h"

#include <utility>

#include "services/ads/AdEarnings.h"
#include "services/ads/AdsManager.h"

REGISTER(MediationAds)

namespace {

// A price of 2.5 per thousand impressions gives 0.0025 for this one; an impression without a price
// counts as 0.
double RevenueOf(const AdImpression& impression) {
    return impression.pricePerThousand.value_or(0) / 1000;
}

}  // namespace

Handle<MediationAds> MediationAds::Instance() {
    // The lookup itself is declared silent, so the message comes from here; the caller still gets
    // the empty handle.
    if (!InstanceIfAny()) Log::Message("[MediationAds] Not Found!");
    return InstanceIfAny();
}

void MediationAds::Initialize() {
    if (!Initialized) node->Require<AdService>().Initialize();
}

// Needs _manager, so it comes after OnInitialized. The impression callback is set before the
// banner becomes active, so that its first impression is counted too.
void MediationAds::LoadBanner() {
    _manager->Callbacks(AdFormat::Banner).impression = std::bind_front(&MediationAds::OnBannerImpression, this);
    _hasBanner = true;
    ShowBanner();
}

void MediationAds::ShowBanner() {
    if (_hasBanner) _manager->SetBannerActive(true);
}

void MediationAds::HideBanner() {
    if (_hasBanner) _manager->SetBannerActive(false);
}

// Hides the banner and forgets it: afterwards ShowBanner and HideBanner do nothing until
// LoadBanner sets _hasBanner again.
void MediationAds::DestroyBanner() {
    HideBanner();
    _hasBanner = false;
}

void MediationAds::LoadInterstitial() {
    if (_manager) _manager->Load(AdFormat::Interstitial);
}

void MediationAds::ShowInterstitial(bool likeRewarded) {
    _timeScaleBeforeShowAds = Time::Scale();
    // Stored before the readiness test and overwritten by each call, so the close handler sees
    // what the latest request asked for.
    _interstitialLikeRewarded = likeRewarded;
    if (InterstitialIsLoaded()) {
        _manager->Show(AdFormat::Interstitial);
        return;
    }
    // An interstitial that loads from here is not shown on arrival, as OnInterstitialAdLoaded only
    // logs it; it takes another call to show it.
    LoadInterstitial();
    if (likeRewarded) AdsManager::Instance()->ShowLoadAdUI();
}

void MediationAds::OnInterstitialClosed() {
    // The exchange reads the flag and clears it in one step, so a second close without a new
    // request pays nothing.
    if (std::exchange(_interstitialLikeRewarded, false)) AdsManager::Instance()->SendRewardToPlayer();
}

bool MediationAds::InterstitialIsLoaded() const {
    return _manager && _manager->IsReady(AdFormat::Interstitial);
}

void MediationAds::LoadRewarded() {
    if (_manager) _manager->Load(AdFormat::Rewarded);
}

void MediationAds::ShowRewarded() {
    _timeScaleBeforeShowAds = Time::Scale();
    if (RewardedIsLoaded()) {
        _manager->Show(AdFormat::Rewarded);
        return;
    }
    LoadRewarded();
    // OnRewardedCompleteLoad shows the video on arrival if AdsManager still reports a waiting
    // player.
    AdsManager::Instance()->ShowLoadAdUI();
}

void MediationAds::SendRewardToPlayer() {
    AdsManager::Instance()->SendRewardToPlayer();
}

bool MediationAds::RewardedIsLoaded() const {
    return _manager && _manager->IsReady(AdFormat::Rewarded);
}

// Closing pays nothing by itself, as the reward comes through the completed callback. Clearing
// _rewardedIsUp lets the next loaded video be shown to a waiting player.
void MediationAds::OnRewardedClosed() {
    _rewardedIsUp = false;
    AdsManager::Instance()->HideLoadAdUI();
}

void MediationAds::OnInitialized() {
    // Must come first, since ListenToService and the two settings after it go through _manager.
    _manager = &node->Require<AdService>();
    ListenToService();
    _manager->interstitialMayReplaceVideo = true;
    _manager->muted = true;
    AdsManager::Instance()->Initialized = true;
    Log::Message("[Mobile ADS] {} Initialized", ServiceName());
}

void MediationAds::OnInitializationFailed(const std::string& error) {
    LogFailure("Initialization Failed", error);
}

void MediationAds::OnInterstitialAdLoaded() {
    Log::Message("[{}] Interstitial Loaded", ServiceName());
}

void MediationAds::OnInterstitialAdImpression(const AdImpression& impression) {
    ReportImpression(impression, AdFormat::Interstitial, AdsManager::Instance()->interstitialRevenueTotal);
}

void MediationAds::OnRewardedCompleteLoad() {
    Log::Message("[{}] Rewarded Ad Loaded", ServiceName());
    // The load-ad screen stays open under its advertisement, while the next one already loads.
    if (AdsManager::Instance()->IsPlayerWaiting() && !_rewardedIsUp) _manager->Show(AdFormat::Rewarded);
}

void MediationAds::OnRewardedFailedToLoad(const std::string& error) {
    LogFailure("Rewarded Ad Failed To Load", error);
}

void MediationAds::OnRewardedFailedToShow(const std::string& error) {
    LogFailure("Rewarded Ad Failed To Show", error);
}

void MediationAds::OnRewardedAdImpression(const AdImpression& impression) {
    ReportImpression(impression, AdFormat::Rewarded, AdsManager::Instance()->rewardedRevenueTotal);
}

// Unlike the full-screen formats, a banner impression sends no earnings report of its own; its
// amount goes into two sums, and one without a price adds 0.
void MediationAds::OnBannerImpression(const AdImpression& impression) {
    AdsManager& ads = *AdsManager::Instance();
    ads.bannerRevenueTotal += RevenueOf(impression);
    ads.bannerRevenueForSendAnalytic += RevenueOf(impression);
}

void MediationAds::ListenToService() {
    using std::bind_front;
    // Assigns the whole set of callbacks, so an event not named here has no handler. The banner's
    // callback is set apart, in LoadBanner.
    _manager->Callbacks(AdFormat::Interstitial) = {
        .loaded = bind_front(&MediationAds::OnInterstitialAdLoaded, this),
        .shown = bind_front(&MediationAds::OnInterstitialAdOpen, this),
        .impression = bind_front(&MediationAds::OnInterstitialAdImpression, this),
        .closed = bind_front(&MediationAds::OnInterstitialClosed, this),
    };
    _manager->Callbacks(AdFormat::Rewarded) = {
        .loaded = bind_front(&MediationAds::OnRewardedCompleteLoad, this),
        .failedToLoad = bind_front(&MediationAds::OnRewardedFailedToLoad, this),
        .shown = bind_front(&MediationAds::OnRewardedAdShow, this),
        .failedToShow = bind_front(&MediationAds::OnRewardedFailedToShow, this),
        .impression = bind_front(&MediationAds::OnRewardedAdImpression, this),
        .closed = bind_front(&MediationAds::OnRewardedClosed, this),
        .completed = bind_front(&MediationAds::SendRewardToPlayer, this),
    };
}

// The caller's running sum for the format is changed in place through `total`. Without a price
// neither the sum nor the report is touched, while a price of 0 is still reported. A price of 4
// adds 0.004 and reports the same 0.004.
void MediationAds::ReportImpression(const AdImpression& impression, AdFormat format, double& total) const {
    if (!impression.pricePerThousand) return;
    total += RevenueOf(impression);
    ReportAdEarnings(ServiceName() + "_" + impression.network, RevenueOf(impression), impression.unitId, format);
}

std::string MediationAds::ServiceName() const {
    return node->Require<AdService>().ShortName();
}

void MediationAds::LogFailure(const std::string& what, const std::string& error) const {
    // Not an error of the game's: it happens every few seconds to anyone who plays offline.
    Log::Message("[X][{}] {}: {}", ServiceName(), what, error);
}
