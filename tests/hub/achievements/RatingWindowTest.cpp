/*
 * Covers two ways to the same rating gift: a quest among the achievements and a prompt in the
 * settings. Both tests answer several times and restart the game, then check that the bag still
 * holds a single gift, so the record of payment must be saved along with the gift.
 */
#include "tests/state/StateFixture.h"

namespace {

using testing::ElementsAre;

class RatingWindowTest : public StateFixture {
protected:
    void ExpectOneGift() {
        const Bag& bag = Wallet();
        EXPECT_EQ(bag.gold, 2500);
        EXPECT_EQ(bag.gem, 25);
        ASSERT_EQ(bag.Items().size(), 1u);
        EXPECT_EQ(bag.Items()[0]->gradeLevel, 1);
    }
    void BeginQuest() {
        Press("RateMeForGift.ShowRateMePanel");
        Press("RateMeForGift.ClickBeginRateMe");
    }
    void AnswerPrompt(const std::string& button) {
        if (!IsActive("SETTINGS")) Press("ButtonSettings");
        Press("RateMePanel.ShowRateMePanel");
        Press("RateMePanel." + button);
        // The wait leaves time for a delayed payment to arrive before the next answer.
        Wait(3);
    }
};

TEST_F(RatingWindowTest, TheQuestPaysOnceAfterItsSecondCheckAndAlwaysReopensAtItsFirstStep) {
    StartInHub(*this);
    Press("ButtonAchievements");
    BeginQuest();
    PressKey("Escape");
    BeginQuest();
    // The counters lie over the window, and close its whole panel.
    Press("Gold/ButtonMore");
    PressKey("Escape");
    Press("ButtonAchievements");
    BeginQuest();
    // Closing the check is reported but pays nothing, and the quest starts again from its first
    // step.
    WaitAndPress("RateMeForGift.RateMeErrorCheckPanelClickClose");
    BeginQuest();
    WaitAndPress("RateMeForGift.RateMeErrorCheckPanelClickButton(true)");
    // The gift comes with a delay: it is still missing after 3.5 seconds and there after 4.5.
    Wait(3.5);
    EXPECT_EQ(Get("Bag.gold"), 0);
    Wait(1);
    ExpectOneGift();
    EXPECT_TRUE(IsActive("RateQuest/Completed"));
    // Four starts of the quest and the final trip to the store add up to five.
    EXPECT_EQ(Execute("links").size(), 5u);
    EXPECT_THAT(Reported("rate_us_error_panel"),
                ElementsAre(Json{{"click", "close_panel"}}, Json{{"click", "to_store"}}));
    // Answering again after the payment must not add a second gift, even after a wait longer than
    // the delay.
    Invoke("RateMeForGift.RateMeErrorCheckPanelClickButton(false)");
    Wait(5);

    RestartGame(*this);
    ExpectOneGift();
    Press("ButtonAchievements");
    EXPECT_FALSE(CanPress("RateMeForGift.ShowRateMePanel"));
}

TEST_F(RatingWindowTest, ThePromptPaysOnceWhateverIsAnsweredAfterwards) {
    StartInHub(*this);
    AnswerPrompt("ButtonLater");
    AnswerPrompt("ButtonReject");
    AnswerPrompt("ButtonRate");
    // Three answers give two reports, as putting the prompt off leaves none.
    EXPECT_THAT(Reported("rate_us"), ElementsAre(Json{{"show_reason", "settings"}, {"rate_result", "reject"}},
                                                 Json{{"show_reason", "settings"}, {"rate_result", "rate"}}));
    RestartGame(*this);
    ExpectOneGift();
    AnswerPrompt("ButtonReject");
    AnswerPrompt("ButtonRate");
    ExpectOneGift();
    EXPECT_FALSE(IsActive("RateMe"));
}

}  // namespace
