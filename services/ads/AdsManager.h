#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Single.h"
#include "services/localization/TextId.h"

class AdsProvider;

/// A reward that waits for its advertisement: a described method to call on a node.
struct AdsReward {
    Handle<Node> targetGO;
    std::string methodName;
    Data param;

    DESCRIBE(AdsReward, STATE(targetGO, methodName, param))
};

/// The game's one way to advertisements: keeps them loaded, picks the kind that serves a rewarded request and delivers
/// the reward. Screens go through AdOffers, which also minds the player's own setting.
class AdsManager : public Component, public Single<AdsManager> {
public:
    Handle<AdsProvider> adsProvider;
    /// Set by the provider once the service is ready.
    bool Initialized = false;
    bool ShowAds = true;
    int currRewardedStepToInterstitial = 1;
    bool interstitialAutoLoading = true;
    float interstitialAutoLoadingTime = 5;
    bool rewardedAutoLoading = true;
    float rewardedAutoLoadingTime = 5;
    bool allowUseInterstitialWhenRewarded = true;
    /// Rewarded advertisements between two interstitials that stand in for one.
    int stepsToInterstitial = 2;
    /// The load-ad screen: has a Timer, and the children "Text" and "ButtonABORT".
    Handle<Node> loadingUI;
    TextId noInternetLocalizID;
    TextId loadAdLocalizID;

    AdsReward adsReward;
    double bannerRevenueTotal = 0;
    double bannerRevenueForSendAnalytic = 0;
    double interstitialRevenueTotal = 0;
    double rewardedRevenueTotal = 0;

    void Initialize();

    void LoadBanner();
    void ShowBanner();
    void HideBanner();
    void DestroyBanner();
    /// Reports what the banner has earned since the last report, if anything.
    void ReportBannerRevenue();

    void LoadInterstitial();
    void LoadRewarded();
    bool InterstitialIsLoaded() const;
    bool RewardedIsLoaded() const;

    void ShowInterstitial(bool whenRewarded);
    /// Replaces the pending reward. `mustShowAds` insists on a rewarded advertisement.
    void ShowRewarded(Node* obj, const std::string& method, const Data& param, bool mustShowAds);
    void ShowInterstitialLikeRewarded(Node* obj, const std::string& method, const Data& param);
    /// Delivers the pending reward, which is then used up.
    void SendRewardToPlayer();

    void ShowLoadAdUI();
    void HideLoadAdUI();
    bool IsPlayerWaiting() const { return loadingUI->IsActiveSelf(); }

    DESCRIBE(AdsManager,
             FIELDS(adsProvider, ShowAds, currRewardedStepToInterstitial, interstitialAutoLoading,
                    interstitialAutoLoadingTime, rewardedAutoLoading, rewardedAutoLoadingTime,
                    allowUseInterstitialWhenRewarded, stepsToInterstitial, loadingUI, noInternetLocalizID,
                    loadAdLocalizID),
             STATE(Initialized, adsReward, bannerRevenueTotal, bannerRevenueForSendAnalytic, interstitialRevenueTotal,
                   rewardedRevenueTotal),
             METHODS(Initialize, LoadBanner, ShowBanner, HideBanner, DestroyBanner, LoadInterstitial, LoadRewarded,
                     InterstitialIsLoaded, RewardedIsLoaded, ShowInterstitial, ShowRewarded,
                     ShowInterstitialLikeRewarded, ShowLoadAdUI, HideLoadAdUI))

private:
    void OnFrame(const Frame& frame) override;

    /// Counts a rewarded request; true when it is an interstitial's turn to serve it.
    bool TakeSubstitutionStep();

    float _interstitialLoadTimer = 0;
    float _rewardedLoadTimer = 0;
};
