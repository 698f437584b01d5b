#include "platform/data/Assets.h"
#include "platform/scene/Screen.h"
#include "services/ads/AdOffers.h"
#include "services/ads/AdsManager.h"
#include "state/player/Provider.h"
#include "tests/support/GameFixture.h"

/// A screen with one rewarded offer.
class AdTestOffer : public Component {
public:
    int paid = 0;

    void Ask() { AdOffers::Offer(*this, "Pay"); }
    void Pay() {
        ++paid;
        AdOffers::CountWatched();
    }

    DESCRIBE(AdTestOffer, STATE(paid), METHODS(Ask, Pay))
};

REGISTER(AdTestOffer)

namespace {

constexpr const char* kScene = R"(
children:
  - {name: _PROVIDER_, Provider: {enabled: false}}
  - {name: Services, use: scenes/services}
  - {name: Shop, use: ui/screen, AdTestOffer: {}, children: [{use: ui/button, with: {click: AdTestOffer.Ask}}]}
)";

class AdsTest : public GameFixture {
protected:
    void SetUp() override {
        // The scene must be defined under its name before Start looks it up.
        Assets::Define("test", kScene);
        options.scene = "test";
        Start();
    }
    ~AdsTest() override {
        // The game closes while its scene is still defined; only then are the definitions dropped.
        Close();
        Assets::Forget();
    }

    /// The first advertisements have loaded after some six seconds.
    void StartService(double wait = 7) {
        Invoke("CollectAnalytics.Initialize");
        Invoke("AdsManager.Initialize");
        Wait(wait);
    }
    void Ask() { Press("AdTestOffer.Ask"); }
    void CloseAfter(double seconds) {
        Wait(seconds);
        Press("AdStandIn.Close");
    }
    int Paid() { return Get("AdTestOffer.paid"); }
    Json Showing() { return Get("AdStandIn._showing"); }
};

TEST_F(AdsTest, AWatchedAdPaysOnceAndHoldsTheGameMeanwhile) {
    StartService();
    Time::SetScale(2);
    Ask();
    // Taken once the advertisement is up, so that any game time passing under it would show.
    const double gameTime = Time::Elapsed();
    Wait(5.1);
    EXPECT_FALSE(CanPress("AdTestOffer.Ask"));
    EXPECT_EQ(Time::Elapsed(), gameTime);
    // The game is held without losing its own speed, which goes on afterwards.
    EXPECT_EQ(Time::Scale(), 2);

    CloseAfter(0);
    // A second reward call after the advertisement has closed must find nothing left to pay.
    AdsManager::Instance()->SendRewardToPlayer();
    Step();
    EXPECT_EQ(Paid(), 1);
    EXPECT_EQ(Provider::Instance()->totalWatchedAds, 1);
    EXPECT_GT(Time::Elapsed(), gameTime);
}

TEST_F(AdsTest, AnAdClosedEarlyPaysNothingEvenWhenAnInterstitialFollows) {
    StartService();
    Ask();
    // Half a second later than this, at 5.1, the other tests are paid.
    CloseAfter(4.5);
    Invoke("AdsManager.ShowInterstitial(false)");
    // The interstitial is watched to its end, and must not pay out the offer that was given up
    // before it.
    CloseAfter(6);
    EXPECT_EQ(Paid(), 0);
}

TEST_F(AdsTest, EveryThirdRequestIsAnInterstitialThatPaysOnClosing) {
    StartService();
    int paid = 0;
    // The second and the fifth request bring the interstitial, three apart. It pays even when
    // closed at once, while a rewarded one must run its time.
    for (const std::string format : {"Rewarded", "Interstitial", "Rewarded", "Rewarded", "Interstitial"}) {
        Ask();
        ASSERT_EQ(Showing(), format);
        CloseAfter(format == "Rewarded" ? 5.1 : 0);
        EXPECT_EQ(Paid(), ++paid);
        // Gives the next advertisement time to load before the next request.
        Wait(6);
    }
}

TEST_F(AdsTest, AWaitingRequestShowsOneAdHoweverLongItIsLeftOpen) {
    // One second is too short for loading, so the request has to wait.
    StartService(1);
    Ask();
    EXPECT_TRUE(Shows("Loading"));
    CloseAfter(20);
    // Once the shown advertisement is closed, the old request must not bring up a second one.
    Wait(20);
    EXPECT_EQ(Paid(), 1);
    EXPECT_TRUE(CanPress("AdTestOffer.Ask"));
    EXPECT_FALSE(Logged("Failed To Show"));
}

TEST_F(AdsTest, AFailedLoadCanBeLeftAndNeverPays) {
    GetDevice().http.offline = true;
    StartService();
    Ask();
    EXPECT_TRUE(Shows("No internet"));
    // Leaving the message gives up the request: when the connection returns, nothing may appear or
    // pay.
    Press("AdsManager.HideLoadAdUI");

    GetDevice().http.offline = false;
    Wait(20);
    EXPECT_TRUE(Showing().is_null());
    EXPECT_EQ(Paid(), 0);
}

TEST_F(AdsTest, BeforeTheServiceIsReadyRequestsCanBeLeftAndInterstitialsAreSkipped) {
    // The service is never started here. The second round shows that leaving a request makes the
    // button usable again.
    for (int request = 0; request < 2; ++request) {
        Ask();
        WaitAndPress("AdsManager.HideLoadAdUI");
    }
    Invoke("AdsManager.ShowInterstitial(false)");
    EXPECT_TRUE(CanPress("AdTestOffer.Ask"));
    EXPECT_EQ(Paid(), 0);
}

TEST_F(AdsTest, ARewardWhoseTargetIsGoneIsDropped) {
    StartService();
    Ask();
    NodeAt("Shop").Destroy();
    CloseAfter(5.1);
    // Pay does the counting, so a total of 0 shows that it was not called on the destroyed screen.
    EXPECT_EQ(Provider::Instance()->totalWatchedAds, 0);
}

TEST_F(AdsTest, WithAdsOffOffersPayAtOnceAndNothingIsCounted) {
    StartService();
    Provider::Instance()->showAds = false;
    Ask();
    EXPECT_EQ(Paid(), 1);
    EXPECT_EQ(AdOffers::PaceInterstitial(), AdOffers::kExitDelay);
    // Pay still calls CountWatched, which must count nothing while advertisements are off.
    EXPECT_EQ(Provider::Instance()->totalWatchedAds, 0);
    EXPECT_EQ(Provider::Instance()->stepsToShowInterstitial, 0);
}

TEST_F(AdsTest, EveryFourthExitShowsAnInterstitial) {
    StartService();
    for (int exit = 1; exit <= 8; ++exit) {
        // Exits 4 and 8 are due, and the delay returned tells the caller whether an advertisement
        // was shown.
        const bool due = exit % 4 == 0;
        EXPECT_EQ(AdOffers::PaceInterstitial(), due ? AdOffers::kExitDelayAfterAd : AdOffers::kExitDelay);
        ASSERT_EQ(Showing() == "Interstitial", due);
        if (due) CloseAfter(6);
    }
}

TEST_F(AdsTest, OnlyDisclosedPricesAreReported) {
    StartService();
    Ask();
    CloseAfter(0);
    // The price is for a thousand views, so one view brings 2.5 / 1000 = 0.0025.
    Invoke("AdStandIn.SetPrice(2.5)");
    Ask();
    CloseAfter(0);
    Invoke("AdsManager.LoadBanner");
    Wait(1);
    // The first advertisement had no price yet, so it adds nothing to the total.
    EXPECT_EQ(Get("AdsManager.rewardedRevenueTotal"), 0);
    EXPECT_EQ(Get("AdsManager.interstitialRevenueTotal"), 0.0025);
    EXPECT_EQ(Get("AdsManager.bannerRevenueForSendAnalytic"), 0.0025);

    Close();
    // The banner's income is still held back and has no record here. WatchedAds rises by 1 because
    // the rewarded advertisement was closed too early to pay.
    EXPECT_EQ(ReadFile("analytics.jsonl"),
              R"({"ad_revenue":{"network":"StandIn_Placeholder","amount":0.0025,"currency":"USD",)"
              R"("unit":"Interstitial","type":"interstitial"}}
{"profile":[{"attribute":"WatchedAds","add":1}]}
{"profile":[{"attribute":"Ads Revenue","add":0.0025}]}
)");
}

TEST_F(AdsTest, ScreensMakeRoomForTheBannerWhileItShows) {
    StartService(1);
    Invoke("AdsManager.LoadBanner");
    Wait(1);
    // The button moves up from the middle of the screen because the banner takes room below.
    EXPECT_GT(NodeAt("Shop/Button").Position().y, 0);
    Invoke("AdsManager.HideBanner");
    Step();
    EXPECT_EQ(NodeAt("Shop/Button").Position().y, 0);

    Invoke("AdsManager.ShowBanner");
    Restart();
    // The room kept for a banner must not carry over into the next run.
    EXPECT_EQ(Screen::BottomInset(), 0);
}

}  // namespace
