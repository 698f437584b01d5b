/*
 * Checks the screens around a mini-game run, with the snake game as the example: the countdown,
 * the end panel with its rewards, Repeat and the bonus attempt. Tests enter through the launcher,
 * start a run, set the engine's counters directly and end the run at once. Attempts are kept as a
 * timer in State(), where each one used adds four hours, so the tests read and write hours to
 * control them.
 */
#include "minigames/snake/SnakeGameEngine.h"
#include "platform/audio/Mixer.h"
#include "tests/minigames/MiniGameFixture.h"

namespace {

class MiniGameScreen : public MiniGameFixture {
protected:
    static MiniGames::Snake::SnakeGameEngine& Snake() { return *MiniGames::Snake::SnakeGameEngine::Instance(); }

    /// Loses the last attempt, and asks until the bonus is offered.
    void RunOutOfAttempts() {
        // Eight hours stand for two used attempts, which is all a game has.
        State().miniGameSnakeTimer = 8 * kHour;
        StartRun();
        End(false);
        // The bonus is offered by chance, so the question is put again each frame until the button
        // appears.
        while (!CanPress("ButtonBonusAttempt")) {
            Snake().ui->ShowBonusAttemptButton(0);
            Step();
        }
        EXPECT_FALSE(CanPress("ButtonRepeat"));
    }
};

TEST_F(MiniGameScreen, CountsDownThreeSecondsBeforeTheRun) {
    Enter(MiniGameIndex::Snake);
    EXPECT_EQ(Mixer::Current().TimesPlayed("music/snake"), 1);
    Press("Snake/ButtonSTART");
    // Each digit is looked at in the middle of its second, away from the change to the next.
    for (const char* digit : {"3", "2", "1"}) {
        Wait(0.5);
        EXPECT_EQ(TextAt("Counter/Digit"), digit);
        EXPECT_FALSE(Snake().isPlayed);
        Wait(0.5);
    }
    Wait(0.1);
    EXPECT_TRUE(Snake().isPlayed);
    EXPECT_FALSE(IsActive("Snake/Counter"));
    EXPECT_EQ(Mixer::Current().TimesPlayed("sounds/countdown"), 3);
}

TEST_F(MiniGameScreen, PaysTheTiersReachedAndThePickUpsOnceAndReportsTheRun) {
    Enter(MiniGameIndex::Snake);
    StartRun();
    Snake().pickedGuards = 7;
    Snake().pickedGold = 4;
    Snake().pickedGem = 2;
    // The report cuts the fraction off: 95.8 becomes 95, not 96.
    Snake().gameTime = 95.8f;
    Snake().EndGame(false);
    EXPECT_FALSE(CanPress("ButtonRepeat")) << "a last tap at the field must not spend an attempt";
    // This ends the run a second time, now as a win. The first call has to stand: the panel says
    // DEFEAT and the rewards are paid once.
    End(true);
    // Seven guards reach two tiers, worth 200 gold and 3 gems. The pick-ups add 4 * 10 gold and 2
    // gems.
    EXPECT_EQ(Wallet().gold, 200 + 4 * 10);
    EXPECT_EQ(Wallet().gem, 3 + 2);
    EXPECT_THAT(Wallet().Items(), testing::IsEmpty());
    EXPECT_THAT(Texts(), testing::IsSupersetOf({"DEFEAT", "7 / 15", "40", "ATTEMPTS: 1"}));
    EXPECT_TRUE(IsActive("Snake/End/Window/Rewards/Tier2/_active"));
    EXPECT_FALSE(IsActive("Snake/End/Window/Rewards/Tier3/_active"));
    EXPECT_EQ(Mixer::Current().TimesPlayed("music/defeat"), 1);

    // Puts the second run back on the first reward list. Its 15 guards reach all four tiers: 200
    // and 800 gold, gems and one item.
    Prefs().SetInt("SNAKE_REWARDS", 0);
    Repeat();
    StartRun();
    Snake().pickedGuards = 15;
    End(true);
    EXPECT_EQ(Wallet().gold, 240 + 200 + 800);
    EXPECT_EQ(Wallet().Items().size(), 1u);

    EXPECT_THAT(Reported("start_mini_game"), testing::Contains(Json{{"ident", "snake"}}));
    EXPECT_THAT(Reported("end_mini_game"),
                testing::Contains(Json{{"ident", "snake"}, {"victory", "False"}, {"time", 95}}));
}

TEST_F(MiniGameScreen, OnlyTheFirstPressOfRepeatOrExitCounts) {
    Enter(MiniGameIndex::Snake);
    StartRun();
    End(false);
    for (const std::string method : {"ButtonRepeatGame", "ButtonRepeatGame", "ButtonGoToMainMenu"}) {
        Invoke("MiniGames::Snake::UI." + method);
    }
    WaitForTransition(*this);
    EXPECT_TRUE(CanPress("Snake/ButtonSTART"));
    // Four hours for entering and four for one Repeat. If the second call counted too, the timer
    // would show twelve.
    EXPECT_NEAR(State().miniGameSnakeTimer, 8 * kHour, 60);
    EXPECT_EQ(State().stepsToShowInterstitial, 1);
}

TEST_F(MiniGameScreen, AWatchedBonusGivesAnAttemptAndPutsOffTheInterstitial) {
    Enter(MiniGameIndex::Snake);
    State().stepsToShowInterstitial = 4;
    RunOutOfAttempts();
    Press("ButtonBonusAttempt");
    WatchAd(*this);
    EXPECT_EQ(State().GetSnakeAttemptCount(), 1);
    EXPECT_EQ(State().totalWatchedAds, 1);
    // The watched advertisement takes one step off the count, from 4 to 3. The Repeat below still
    // brings the interstitial, and once that is closed the count is 0.
    EXPECT_EQ(State().stepsToShowInterstitial, 3);

    Wait(10);
    Press("ButtonRepeat");
    WaitAndPress("AdStandIn.Close");
    EXPECT_EQ(State().stepsToShowInterstitial, 0);
    WaitAndPress("Snake/ButtonSTART");
    EXPECT_EQ(State().GetSnakeAttemptCount(), 0);
}

TEST_F(MiniGameScreen, WithoutAdvertisementsTheBonusIsGrantedAtOnceAndOnlyOnce) {
    Enter(MiniGameIndex::Snake, {}, false);
    RunOutOfAttempts();
    Press("ButtonBonusAttempt");
    // These calls go past the button, as a late tap would, and must not grant a second attempt.
    Invoke("MiniGames::Snake::UI.ButtonGetBonusAttempt");
    Invoke("MiniGames::Snake::UI.SendPlayerBonusAttempt");
    EXPECT_TRUE(CanPress("ButtonRepeat"));
    Reload();
    EXPECT_EQ(State().GetSnakeAttemptCount(), 1);
    EXPECT_EQ(State().totalWatchedAds, 0);
    EXPECT_EQ(State().stepsToShowInterstitial, 0);
}

}  // namespace
