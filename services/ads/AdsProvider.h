#pragma once

#include "platform/scene/Component.h"

/// What AdsManager needs of an advertisement service. This base has no advertisements at all.
class AdsProvider : public Component {
public:
    virtual void Initialize() {}

    virtual void LoadBanner() {}
    virtual void ShowBanner() {}
    virtual void HideBanner() {}
    virtual void DestroyBanner() {}

    virtual void LoadInterstitial() {}
    /// With `whenRewarded` it pays the pending reward when it closes.
    virtual void ShowInterstitial(bool /*whenRewarded*/) {}
    virtual void OnInterstitialClosed() {}
    virtual bool InterstitialIsLoaded() const { return false; }

    virtual void LoadRewarded() {}
    virtual void ShowRewarded() {}
    virtual void SendRewardToPlayer() {}
    virtual bool RewardedIsLoaded() const { return false; }
    virtual void OnRewardedClosed() {}

protected:
    AdsProvider() = default;
};
