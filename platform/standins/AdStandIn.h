#pragma once

#include <array>
#include <optional>

#include "platform/device/AdService.h"

class Label;

/// Plays the part of an advertisement service with placeholders. It loads only while the network is reachable, and
/// holds the game while an advertisement covers it.
class AdStandIn : public AdService {
public:
    /// Real seconds.
    float loadTime = 0.5f;
    float rewardTime = 5;
    /// Of every impression; undisclosed unless set.
    std::optional<double> pricePerThousand;

    Handle<Node> screen;
    /// On the screen: shown until the reward is earned, and from then on.
    Handle<Node> countdown;
    Handle<Node> earned;
    Handle<Label> secondsLeft;
    Handle<Node> banner;
    float bannerHeight = 0;

    std::string ShortName() const override { return "StandIn"; }
    void Initialize() override;
    void Load(AdFormat format) override;
    bool IsReady(AdFormat format) const override { return StockOf(format) == Stock::Ready; }
    void Show(AdFormat format) override;
    void SetBannerActive(bool active) override;

    /// The close button. An earned reward is reported now, so that the player sees it arrive.
    void Close();
    void SetPrice(double perThousand) { pricePerThousand = perThousand; }

    DESCRIBE(AdStandIn, BASE(AdService),
             FIELDS(loadTime, rewardTime, pricePerThousand, screen, countdown, earned, secondsLeft, banner,
                    bannerHeight),
             STATE(_showing), METHODS(Close, SetPrice))

private:
    enum class Stock { Empty, Loading, Ready };

    void OnFrame(const Frame& frame) override;

    Routine Connect();
    Routine Fetch(AdFormat format);
    Stock StockOf(AdFormat format) const { return _stock[static_cast<int>(format)]; }
    void SetStock(AdFormat format, Stock stock) { _stock[static_cast<int>(format)] = stock; }
    void DrawCountdown();
    void DrawBanner();
    void ReportImpression(AdFormat format);

    std::array<Stock, 3> _stock{};
    std::optional<AdFormat> _showing;
    float _timeToReward = 0;
    bool _bannerWanted = false;
};
