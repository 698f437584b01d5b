/*
 * Simulates advertisements with placeholder nodes and timers. Fetch takes a format's stock from
 * Empty through Loading to Ready. Show uses the stock up, holds scaled time and opens the screen;
 * Close releases both and reports the outcome. The callbacks of each format tell the game about
 * every stage.
 */
#include "platform/standins/AdStandIn.h"

#include <cmath>

#include "platform/device/Device.h"
#include "platform/scene/Screen.h"
#include "platform/ui/Label.h"

REGISTER(AdStandIn)

void AdStandIn::Initialize() {
    Run(Connect());
}

void AdStandIn::Load(AdFormat format) {
    if (StockOf(format) == Stock::Empty) Run(Fetch(format));
}

void AdStandIn::Show(AdFormat format) {
    if (_showing || !IsReady(format)) {
        Callbacks(format).failedToShow(_showing ? "another advertisement is showing" : "nothing is loaded");
        return;
    }
    SetStock(format, Stock::Empty);
    _showing = format;
    _timeToReward = rewardTime;
    Time::SetHeld(true);
    DrawCountdown();
    screen->SetActive(true);
    Callbacks(format).shown();
    ReportImpression(format);
}

void AdStandIn::SetBannerActive(bool active) {
    _bannerWanted = active;
    DrawBanner();
}

void AdStandIn::Close() {
    if (!_showing) return;
    const AdFormat format = *std::exchange(_showing, std::nullopt);
    screen->SetActive(false);
    Time::SetHeld(false);
    Callbacks(format).closed();
    // With a rewardTime of 5, closing after 3 real seconds leaves 2, so only closed() is called.
    if (format == AdFormat::Rewarded && _timeToReward <= 0) Callbacks(format).completed();
}

void AdStandIn::OnFrame(const Frame& frame) {
    // Load ignores a format that is loading or ready, so asking each frame is harmless, and a
    // failed fetch is tried again.
    if (_bannerWanted) Load(AdFormat::Banner);
    if (_showing != AdFormat::Rewarded || _timeToReward <= 0) return;
    // Real time, since frame.delta is 0 while the game is held.
    _timeToReward -= frame.realDelta;
    DrawCountdown();
}

Routine AdStandIn::Connect() {
    co_await WaitReal(loadTime);
    onInitialized.Invoke();
}

Routine AdStandIn::Fetch(AdFormat format) {
    SetStock(format, Stock::Loading);
    co_await WaitReal(loadTime);
    // Asked after the wait, so a network lost during loading also makes the fetch fail.
    if (!Device::Current().http.IsReachable()) {
        SetStock(format, Stock::Empty);
        Callbacks(format).failedToLoad("no network");
        co_return;
    }
    SetStock(format, Stock::Ready);
    Callbacks(format).loaded();
    if (format == AdFormat::Banner) DrawBanner();
}

void AdStandIn::DrawCountdown() {
    const bool rewarded = _showing == AdFormat::Rewarded;
    countdown->SetActive(rewarded && _timeToReward > 0);
    earned->SetActive(rewarded && _timeToReward <= 0);
    // Rounded up: 4.2 seconds read as 5, and 1 stays until the time is out.
    secondsLeft->SetText(std::to_string(static_cast<int>(std::ceil(_timeToReward))));
}

void AdStandIn::DrawBanner() {
    const bool visible = _bannerWanted && IsReady(AdFormat::Banner);
    // Going on only when the visibility changes gives one impression per appearance, however often
    // this is called.
    if (visible == banner->IsActiveSelf()) return;
    banner->SetActive(visible);
    Screen::SetBottomInset(visible ? bannerHeight : 0);
    if (visible) ReportImpression(AdFormat::Banner);
}

void AdStandIn::ReportImpression(AdFormat format) {
    Callbacks(format).impression({"Placeholder", std::string(NameOf(format)), pricePerThousand});
}
