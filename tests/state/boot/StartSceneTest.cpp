/*
 * Takes the game from launch to the hub or the first level: the online date, the game data
 * document with its version check, the consent screen, and the report of an interrupted level. A
 * loopback server plays the remote side, answering, failing or stalling as each test needs.
 * Options such as timeUrl and gameDataUrl are read at start, so they are set before it. Analytics
 * and notifications are checked through the files they leave.
 */
#include "platform/audio/Mixer.h"
#include "platform/scene/Screen.h"
#include "state/boot/LevelFinishEvent.h"
#include "state/boot/StartScene.h"
#include "tests/state/StateFixture.h"
#include "tests/support/LoopbackServer.h"

using testing::HasSubstr;
using testing::Not;

class StartUp : public StateFixture {
protected:
    static constexpr const char* kAccept = "StartScene.ConfirmGDPR";

    void StartUpToConsent() {
        // Consent can be pressed only once both requests have ended, so reaching it shows that
        // start-up was not held up.
        Start();
        WaitUntil([&] { return CanPress(kAccept); });
    }

    /// One long frame, since frames pass in real time while a request is under way.
    void OutwaitTheRequest() {
        WaitUntil([&] { return server.RequestCount() > 0; });
        // Nine seconds must not yet time out, and one more reaches the limit of ten. Waiting first
        // for the request to arrive makes sure its time is already running.
        GetScene().Step(9);
        EXPECT_FALSE(Logged("Timed Out"));
        GetScene().Step(1);
    }

    bool UsesDeviceClock() { return IsActive("Dot/LocalTimeIndicator"); }
    std::string Analytics() { return ReadFile("analytics.jsonl"); }

    LoopbackServer server;
};

TEST_F(StartUp, AFirstRunWaitsForConsentThenLoadsIntoTheTutorial) {
    Start();
    Wait(20);
    // Nothing may be recorded before consent, however long the screen stays open.
    EXPECT_EQ(Analytics(), "");
    Press("StartScene.ShowPrivacyPolicy");
    EXPECT_THAT(GetDevice().host.openedUrls, testing::ElementsAre(HasSubstr("privacy")));

    Press(kAccept);
    Wait(2);
    EXPECT_THAT(TextAt("_percent"), testing::MatchesRegex("5[789]%"));
    EXPECT_NE(TextAt("SafeArea/Tip"), "");
    // A first run goes straight to the tutorial level, so the hub's music must never start.
    EXPECT_EQ(Mixer::Current().TimesPlayed("music/hub"), 0);

    WaitForGameStart(*this);
    EXPECT_TRUE(State().IsLevelShown());
    EXPECT_FALSE(IsActive("HubUI") || IsActive("Boot"));
    EXPECT_EQ(Mixer::Current().TimesPlayed(StartScene::Instance()->levelAudioClip.Name()), 1);
    Close();
    EXPECT_THAT(Analytics(), HasSubstr("Game_First_Open"));
    EXPECT_THAT(ReadFile("notifications.json"), HasSubstr("title"));

    RestartGame(*this);
    EXPECT_TRUE(State().IsLevelShown()) << "consent is remembered, and without a save file the tutorial comes again";
}

TEST_F(StartUp, TheBannerWaitsForTheSecondCampaignLevel) {
    // Completing world 2 is not enough for the banner, world 3 is, and a profile without ads gets
    // none either way.
    const std::pair<PreparedProfile, bool> cases[] = {{{.lastCompletedWorld = 2}, false},
                                                      {{.lastCompletedWorld = 3}, true},
                                                      {{.lastCompletedWorld = 3, .showAds = false}, false}};
    for (const auto& [profile, banner] : cases) {
        StartInHub(*this, profile);
        Wait(5);
        EXPECT_TRUE(IsActive("HubUI"));
        EXPECT_EQ(Screen::BottomInset() > 0, banner);
    }
}

TEST_F(StartUp, TheDateComesFromTheWeb) {
    options.timeUrl = server.Answer("", {{"Date", "Tue, 15 Jun 2027 08:30:00 GMT"}});
    StartUpToConsent();
    EXPECT_EQ(State().loginTime.ToIso(), "2027-06-15T08:30:00Z");
    EXPECT_FALSE(UsesDeviceClock());
}

TEST_F(StartUp, AnyUnusableDateFallsBackToTheDevice) {
    // Four ways to fail: an error status despite a good date, no date header, an unreadable date,
    // and a refused connection.
    for (const std::string& url :
         {server.Answer("", {{"Date", "Tue, 15 Jun 2027 08:30:00 GMT"}}, 503), server.Answer("no header"),
          server.Answer("", {{"Date", "teatime"}}), LoopbackServer::Refuse()}) {
        options.timeUrl = url;
        StartUpToConsent();
        // Compares only up to the minute, since the seconds depend on how long start-up took.
        EXPECT_THAT(State().loginTime.ToIso(), testing::StartsWith("2027-03-01T12:00")) << url;
        EXPECT_TRUE(UsesDeviceClock());
    }
}

TEST_F(StartUp, AStalledDateRequestIsGivenUpAfterTenSeconds) {
    options.timeUrl = server.Stall();
    Start();
    OutwaitTheRequest();
    EXPECT_TRUE(Logged("[PROVIDER] Get Online Time Timed Out!"));
    EXPECT_TRUE(UsesDeviceClock());
    WaitAndPress(kAccept);
}

TEST_F(StartUp, AStalledGameDataRequestIsGivenUpAfterTenSeconds) {
    options.gameDataUrl = server.Stall();
    Start();
    OutwaitTheRequest();
    EXPECT_TRUE(Logged("[START SCENE] Get Online Data Timed Out"));
    WaitAndPress(kAccept);
}

TEST_F(StartUp, AnAcceptedVersionGoesOnWithItsCustomData) {
    // Our version is the second of the two listed. The key "motd" comes twice and the first wins;
    // its value ends at the next colon, so ":x" is dropped.
    options.gameDataUrl = server.Answer("Google Play:0.9|" + Device::Version() + "┐motd:hello:x~motd:again");
    StartUpToConsent();
    EXPECT_EQ(State().GetCustomGameDataValue("motd", "none"), "hello");
    EXPECT_EQ(State().GetCustomGameDataValue("MOTD", "none"), "none");

    options.offline = true;
    StartUpToConsent();
    // The count is still 1 from the online start, so the offline one sent no request.
    EXPECT_EQ(server.RequestCount(), 1);
}

TEST_F(StartUp, AnUnlistedVersionStopsAtTheUpdateNotice) {
    // Both a list without our version and a document that does not name our store stop the game.
    for (const std::string& url : {server.Answer("Google Play:99┐a:b"), server.Answer("Other Store:1┐a:b")}) {
        options.gameDataUrl = url;
        Start();
        WaitAndPress("StartScene.ButtonUpdateGame");
        Wait(20);
        EXPECT_EQ(GetDevice().host.openedUrls.size(), 1u);
        // The update button is the only control left, so there is no way past the notice.
        EXPECT_EQ(Execute("controls").size(), 1u);
        EXPECT_FALSE(State().gameStarted);
    }
}

TEST_F(StartUp, AFailedOrMalformedDocumentIsAnErrorAndStartUpGoesOn) {
    // The documents naming version 99 would lead to the update notice if they were believed. The
    // error status on one and the broken last pair on the other must keep them from being used.
    for (const std::string& url : {server.Answer("Google Play:99┐a:b", {}, 500), LoopbackServer::Refuse(),
                                   server.Answer("<html>Sign in</html>"), server.Answer("Google Play:99┐a:b~c")}) {
        options.gameDataUrl = url;
        StartUpToConsent();
        EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr("[START SCENE] Error load game data (Error:")));
        EXPECT_TRUE(State().customGameData.empty());
    }
}

TEST_F(StartUp, ALevelLeftRunningIsReportedOnceAndABrokenRecordNotAtAll) {
    const LevelFinishEvent record{.level_name = "level1_2", .result = "game_closed", .level_continue = 1};
    // Swaps the record's zero time for another value and leaves the rest intact, so only the time
    // can be at fault.
    const auto withTime = [&](const std::string& time) { return ReplaceAll(record.ToJson(), "\"time\":0", time); };
    // The first five are unusable: empty, cut short, not an object, and two times too large for a
    // 32-bit integer. The intact record comes last because the analytics file keeps growing from
    // round to round.
    const std::string records[] = {
        "", "{\"time\":", "[]", withTime("\"time\":1e38"), withTime("\"time\":9999999999"), record.ToJson()};
    for (const std::string& stored : records) {
        // Runs at the top of each round, so it covers what all the broken records before it have
        // left behind.
        EXPECT_THAT(Analytics(), Not(HasSubstr("level_finish")));
        StartInHub(*this, {.prepare = [&] {
            Prefs().SetInt("LEVEL_NOW_PLAY", 1);
            Prefs().SetString("Finish_Leave_Event", stored);
        }});
        // The mark is cleared for broken records too, so they are not tried again at the next
        // start.
        EXPECT_EQ(Prefs().GetInt("LEVEL_NOW_PLAY"), 0);
        Close();
    }
    const std::string analytics = Analytics();
    // Splitting at a word that occurs once gives two parts.
    EXPECT_EQ(Split(analytics, "level_finish").size(), 2u);
    EXPECT_THAT(ReplaceAll(analytics, " ", ""),
                HasSubstr(R"("result":"game_closed","time":0,"progress":0,"continue":1)"));
}
