/*
 * Declares the link between AdsManager's requests and an advertisement service, with the state
 * that ties a request to its later events. The overrides of AdsProvider mostly carry requests
 * towards the service, the other public handlers receive its answers, and the private flags
 * remember between the two what is on screen and what is owed.
 */
#pragma once

#include <string>

#include "platform/device/AdService.h"
#include "platform/scene/Single.h"
#include "services/ads/AdsProvider.h"

/// Serves AdsManager from the AdService on its own node, and reports what the advertisements earn.
class MediationAds : public AdsProvider, public Single<MediationAds, WhenMissing::Silent> {
public:
    /// Set it to keep the service from being started.
    bool Initialized = false;

    static Handle<MediationAds> Instance();

    void Initialize() override;

    void LoadBanner() override;
    void ShowBanner() override;
    void HideBanner() override;
    void DestroyBanner() override;

    void LoadInterstitial() override;
    void ShowInterstitial(bool likeRewarded) override;
    void OnInterstitialClosed() override;
    bool InterstitialIsLoaded() const override;

    void LoadRewarded() override;
    void ShowRewarded() override;
    void SendRewardToPlayer() override;
    bool RewardedIsLoaded() const override;
    void OnRewardedClosed() override;

    // Has to run before a banner is loaded, because it fills _manager.
    void OnInitialized();
    void OnInitializationFailed(const std::string& error);
    void OnInterstitialAdLoaded();
    void OnInterstitialAdOpen() {}
    void OnInterstitialAdImpression(const AdImpression& impression);
    void OnRewardedCompleteLoad();
    void OnRewardedFailedToLoad(const std::string& error);
    void OnRewardedAdShow() { _rewardedIsUp = true; }
    void OnRewardedFailedToShow(const std::string& error);
    void OnRewardedAdImpression(const AdImpression& impression);
    void OnBannerImpression(const AdImpression& impression);

    DESCRIBE(MediationAds, FIELDS(Initialized), STATE(_timeScaleBeforeShowAds),
             METHODS(OnInitialized, OnInitializationFailed))

private:
    void ListenToService();
    void ReportImpression(const AdImpression& impression, AdFormat format, double& total) const;
    std::string ServiceName() const;
    void LogFailure(const std::string& what, const std::string& error) const;

    /// Empty until the service is ready.
    Handle<AdService> _manager;
    // True from LoadBanner to DestroyBanner. It also stands in for a test of _manager, which
    // LoadBanner has already used.
    bool _hasBanner = false;
    float _timeScaleBeforeShowAds = 1;
    // Whether the next close of an interstitial pays a reward; one close uses it up.
    bool _interstitialLikeRewarded = false;
    // True from the shown event to the closed event, so that a video loaded meanwhile is not
    // started over the current one.
    bool _rewardedIsUp = false;
};
