#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "platform/device/AdFormat.h"
#include "platform/scene/Event.h"

/// One showing of an advertisement.
struct AdImpression {
    std::string network;
    std::string unitId;
    /// In dollars; nothing when the network does not disclose it.
    std::optional<double> pricePerThousand;
};

/// What becomes of the advertisements of one format.
struct AdCallbacks {
    std::function<void()> loaded = [] {};
    std::function<void(const std::string& error)> failedToLoad = [](auto&) {};
    std::function<void()> shown = [] {};
    std::function<void(const std::string& error)> failedToShow = [](auto&) {};
    std::function<void(const AdImpression&)> impression = [](auto&) {};
    std::function<void()> closed = [] {};
    /// The viewer has earned the reward. It may come before or after `closed`.
    std::function<void()> completed = [] {};
};

/// The connection to an advertisement mediation service, as a component that the scene configures.
class AdService : public Component {
public:
    Event onInitialized;
    /// Sends the error's text.
    Event onInitializationFailed;
    /// An interstitial may be served for a rewarded video that would pay less.
    bool interstitialMayReplaceVideo = false;
    bool muted = false;

    AdCallbacks& Callbacks(AdFormat format) { return _callbacks[static_cast<int>(format)]; }

    virtual std::string ShortName() const = 0;
    /// Answers later, through one of the two events.
    virtual void Initialize() = 0;

    virtual void Load(AdFormat format) = 0;
    virtual bool IsReady(AdFormat format) const = 0;
    /// Covers the screen with the loaded interstitial or rewarded advertisement.
    virtual void Show(AdFormat format) = 0;

    /// The banner lies at the bottom centre of the screen, and loads itself while it is switched on.
    virtual void SetBannerActive(bool active) = 0;

    DESCRIBE(AdService, FIELDS(onInitialized, onInitializationFailed), STATE(interstitialMayReplaceVideo, muted))

private:
    std::array<AdCallbacks, 3> _callbacks;
};
