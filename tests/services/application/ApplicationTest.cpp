/*
 * Tests the start of the application: how deep links reach the hub, and how consent starts the
 * services. The first test hands links to a small scene; the second runs the whole game up to the
 * consent screen, confirms, and checks the trace each service leaves.
 */
#include "platform/ui/Image.h"
#include "services/application/DeeplinksManager.h"
#include "tests/support/DeviceSceneFixture.h"
#include "tests/support/GameFixture.h"

namespace {

using DeepLinksTest = DeviceSceneFixture;
using ApplicationTest = GameFixture;

TEST_F(DeepLinksTest, OnlyTheTwoTestLinksTintTheStartButton) {
    Load(R"(children:
  - {Provider: {hubUI: /Hub}, DeeplinksManager: {}}
  - {name: Hub, HubUI: {enabled: false}, active: false, children: [{name: Menu, children: [{name: ButtonSTART, Image: {}}]}]})");
    EXPECT_EQ(DeeplinksManager::Instance()->deeplinkURL, "[none]");

    // A link with another ending is stored as well but leaves the button white. The hub is
    // inactive throughout and must still be tinted.
    const std::pair<const char*, Color> cases[] = {
        {"ksr://rewarded_push?other", kWhite},
        {"ksr://rewarded_push?test", {0, 0, 1, 1}},
        {"ksr://success_iap?test", kRed},
    };
    for (const auto& [link, color] : cases) {
        Device::Current().onDeepLink(link);
        EXPECT_EQ(DeeplinksManager::Instance()->deeplinkURL, link);
        EXPECT_EQ(At<Image>("Hub/Menu/ButtonSTART").color, color) << link;
    }
}

TEST_F(ApplicationTest, TheFirstConsentStartsEveryService) {
    options.link = "ksr://start";
    Start();
    WaitUntil([&] { return CanPress("StartScene.ConfirmGDPR"); });
    // Before consent neither service may have written its file.
    EXPECT_FALSE(HasFile("analytics.jsonl"));
    EXPECT_FALSE(HasFile("notifications.json"));

    Press("StartScene.ConfirmGDPR");
    Wait(2);
    EXPECT_THAT(ReadFile("analytics.jsonl"), testing::HasSubstr("Game_First_Open"));
    // Adding 0 creates both counters in the profile without changing their values.
    EXPECT_THAT(ReadFile("analytics.jsonl"),
                testing::HasSubstr(R"([{"attribute":"LevelStarted","add":0},{"attribute":"WatchedAds","add":0}])"));
    EXPECT_THAT(ReadFile("notifications.json"), testing::HasSubstr("The mines are full"));
    EXPECT_EQ(Get("AdsManager.Initialized"), true);
    EXPECT_EQ(Get("DeeplinksManager.deeplinkURL"), "ksr://start");

    // Google Play is not available here, so the sign-in fails and the panel must give a message
    // instead.
    EXPECT_TRUE(Logged("[GPS] Authenticate Result: Unavailable"));
    Invoke("GooglePlayServicesManager.ShowAchievementsUiPanel");
    Wait(0.5);
    EXPECT_TRUE(Shows("not available"));
}

}  // namespace
