/*
 * Checks how the hub's windows work together: what the back key closes, what a counter in the top
 * bar closes, and which buttons and dots appear as progress is made. The tests start the hub with
 * a prepared profile, change the state directly where playing for it would take too long, and then
 * look at which nodes are active. Where state is changed behind the hub's back, something must
 * refresh it first, either its Initialize or the closing of a panel.
 */
#include "hub/HubCamera.h"
#include "hub/HubUI.h"
#include "services/ads/AdsManager.h"
#include "state/database/BD.h"
#include "state/player/Mining.h"
#include "state/player/Provider.h"
#include "tests/support/GameFixture.h"
#include "tools/playtest/Boot.h"

namespace {

using HubUITest = GameFixture;

TEST_F(HubUITest, TheBackKeyClosesOneThingAndAsksToQuitLast) {
    StartInHub(*this);
    Press("ButtonSettings");
    EXPECT_FALSE(IsActive("HubUI/Menu"));
    EXPECT_TRUE(IsActive("HubUI/Stats"));
    // The counter stays within reach while the settings are open. Pressing it swaps them for the
    // upgrade panel, which the back key then closes without asking to quit.
    Press("Stats/Leadership/ButtonMore");
    EXPECT_FALSE(IsActive("SETTINGS"));
    PressKey("Escape");
    EXPECT_FALSE(IsActive("UPGRADE"));
    EXPECT_FALSE(IsActive("HubUI/Quit"));

    Press("HubUI.ClickButtonPlay");
    PressKey("Escape");
    EXPECT_TRUE(IsActive("[MAIN]"));
    EXPECT_FALSE(IsActive("HubUI/Quit"));

    PressKey("Escape");
    EXPECT_TRUE(IsActive("HubUI/Quit"));
    // The back key also takes back its own question, so it has to be pressed once more before
    // quitting can be confirmed.
    PressKey("Escape");
    EXPECT_FALSE(IsActive("HubUI/Quit"));
    PressKey("Escape");
    WaitAndPress("HubUI.ConfirmQuitTheGame");
    EXPECT_TRUE(HasQuit());
}

TEST_F(HubUITest, APopUpDoesNotOutlastThePanelThatACounterClosed) {
    StartInHub(*this, {.prepare = [] { Provider::Instance()->craftedItem = &BD::Instance()->RandomItem(); }});
    Mining::Instance()->craftSpeed = 1;
    // Each entry names a pop-up and the taps that lead to it from the bare hub, so the hub must be
    // clear again before the next one.
    const std::pair<const char*, std::vector<const char*>> ways[] = {
        {"SETTINGS/Languages", {"ButtonSettings", "Language/Button"}},
        {"FORGE/Taken", {"ButtonEquipment", "ButtonForge", "EquipForgePanel.ButtonGetItem"}},
        {"DAILY/Claim", {"ButtonDaily", "HubDailyPanel.ShowGetRewardPopUp"}},
        {"BATTLE_PASS/Offer", {"ButtonBattlePass", "ButtonPremium"}},
        {"SHOP/Received", {"ButtonShop", "HubShopPanel.BuyGold(0)"}}};
    for (const auto& [popUp, taps] : ways) {
        for (const char* tap : taps) WaitAndPress(tap);
        EXPECT_TRUE(IsActive(popUp)) << popUp;
        Press("Stats/Leadership/ButtonMore");
        PressKey("Escape");
        // The pop-up's own flag is checked, because IsActive would be false under a closed panel
        // even if the pop-up were still switched on and due to return with it.
        EXPECT_FALSE(NodeAt(popUp).IsActiveSelf()) << popUp;
    }
}

TEST_F(HubUITest, PassPointsFromCardsLightTheDotWhenThePanelCloses) {
    StartInHub(*this, {.lastCompletedWorld = WorldIndex::SecondCampaign});
    ASSERT_FALSE(IsActive("ButtonBattlePass/Indicator"));
    Press("ButtonCards");
    // The cards are added while the panel is open, so the dot can only come from a refresh on
    // closing, not from the one at the start.
    BD::Instance()->boosterCards.at(0).cardCount = 20;
    PressKey("Escape");
    EXPECT_TRUE(IsActive("ButtonBattlePass/Indicator"));
}

TEST_F(HubUITest, ProgressUnlocksButtonsAndPerksAtItsThresholds) {
    StartInHub(*this, {.lastCompletedWorld = WorldIndex::FirstCampaign});
    BD& bd = *BD::Instance();
    Provider& provider = *Provider::Instance();
    // Initialize reads the progress again, and the step lets the interface settle before it is
    // looked at.
    const auto expectAll = [&](bool reached) {
        HubUI::Instance()->Initialize();
        Step();
        EXPECT_EQ(CanPress("HubUI.ShowPanel(\"CARDS\")"), reached);
        EXPECT_EQ(CanPress("HubUI.ShowPanel(\"RESEARCH\")"), reached);
        EXPECT_EQ(IsActive("ButtonCards/UnlockIndicator"), reached);
        EXPECT_EQ(bd.PerkIsCompleted(PerkIndex::Patron), reached);
        // The daily dot goes the other way: it is lit below the threshold and dark once it is
        // reached.
        EXPECT_EQ(IsActive("ButtonDaily/Indicator"), !reached);
    };
    // These values sit one step short: 2 of 3 on the second achievement, 199 of 200 ads and 24 of
    // 25 daily rewards. Raising each by one below tests the exact limits.
    bd.achievements.at(0).currStep = 3;
    bd.achievements.at(1).currStep = 2;
    provider.totalWatchedAds = 199;
    provider.dailyRewardNumber = 24;
    expectAll(false);

    bd.worlds.at(WorldIndex::SecondCampaign)->isCompleted = true;
    bd.achievements.at(1).currStep = 3;
    provider.totalWatchedAds = 200;
    provider.dailyRewardNumber = 25;
    expectAll(true);
}

TEST_F(HubUITest, ArrivalShowsTheEndGameDialogueAndReportsTheBannerOnce) {
    StartInHub(*this);
    HubUI& hub = *HubUI::Instance();
    hub.showEndGameDialoguePanel = true;
    // Some revenue has to be waiting, or the zero expected below would prove nothing.
    AdsManager::Instance()->bannerRevenueForSendAnalytic = 0.5;
    hub.Initialize();
    EXPECT_TRUE(IsActive("PLAYER_FOR_END_GAME_AVATAR"));
    EXPECT_EQ(Prefs().GetInt("END_GAME_DIALOGUE_PANEL"), 1);
    EXPECT_THAT(ReadFile("analytics.jsonl"), testing::HasSubstr("end_game")) << "it leaves at once";
    EXPECT_EQ(AdsManager::Instance()->bannerRevenueForSendAnalytic, 0);

    // The second arrival must find the stored preference and leave the dialogue closed.
    PressKey("Escape");
    hub.Initialize();
    EXPECT_FALSE(hub.endGameDialoguePanel->IsActive());
    EXPECT_FALSE(IsActive("PLAYER_FOR_END_GAME_AVATAR"));
}

TEST_F(HubUITest, TheMapCameraTurnsTheShorterWayOnRealTime) {
    StartInHub(*this);
    Press("HubUI.ClickButtonPlay");
    // With game time stopped, the camera can only move if it runs on real time.
    Time::SetScale(0);
    Node& camera = NodeAt("[PRE_START]/Camera");
    camera.SetLocalEuler({0, 10, 0});
    camera.Require<HubCamera>().MovePreStartCamera({1, 2, 3}, {0, 350, 0});
    Wait(0.25);
    // From 10 to 350 degrees the shorter way is 20 degrees back through 0, so halfway the camera
    // looks straight along z. The longer way would pass through 180 and give -1.
    EXPECT_NEAR(camera.Forward().z, 1, 0.001);
    Wait(0.3);
    EXPECT_NEAR(glm::distance(camera.LocalPosition(), Vec3(1, 2, 3)), 0, 0.001);
}

}  // namespace
