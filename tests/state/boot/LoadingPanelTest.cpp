/*
 * Checks the dissolve that hides the change between the hub, the level and the mini-games. A test
 * starts a transition on the panel, steps or waits through it, and compares which top-level views
 * are active.
 */
#include "platform/render/Material.h"
#include "state/boot/LoadingPanel.h"
#include "tests/state/StateFixture.h"

class Transition : public StateFixture {
protected:
    void SetUp() override { StartInHub(*this); }

    LoadingPanel& Panel() { return GetScene().Root().At<LoadingPanel>("LoadingPanel"); }

    std::vector<std::string> ShownViews() {
        std::vector<std::string> shown;
        for (const char* view :
             {"HubScene", "HubUI", "Level", "GameUI", "MiniGames/#0", "MiniGames/#1", "MiniGames/#2"}) {
            if (GetScene().Root().At(view).IsActive()) shown.emplace_back(view);
        }
        return shown;
    }
};

using testing::ElementsAre;

TEST_F(Transition, SwitchesTheViewsOnlyUnderFullCoverAndTakesEveryTap) {
    // The transition has to finish even though the time scale is 0.
    Time::SetScale(0);
    Panel().StartTransition(false, WorldIndex::FirstCampaign);
    Step();
    EXPECT_EQ(Execute("controls").size(), 0u);
    // The material's _Level runs against the cover: near 1 the screen is still visible, 0 is fully
    // covered. Taps are blocked from the first frame, before anything is hidden.
    EXPECT_GT(Panel().dissolveMat->GetFloat("_Level"), 0.9f);

    // Stops on the very frame the level appears, where the cover must be complete. The limit of
    // 600 frames keeps a stuck transition from hanging the test.
    for (int frame = 0; frame < 600 && !State().IsLevelShown(); ++frame) Step();
    EXPECT_EQ(Panel().dissolveMat->GetFloat("_Level"), 0);
    EXPECT_EQ(Execute("controls").size(), 0u);
    WaitForTransition(*this);
    EXPECT_THAT(ShownViews(), ElementsAre("Level", "GameUI"));

    Panel().StartTransition(true, 0);
    WaitForTransition(*this);
    EXPECT_THAT(ShownViews(), ElementsAre("HubScene", "HubUI"));
}

TEST_F(Transition, ASecondStartReplacesTheDestination) {
    Panel().StartTransition(false, WorldIndex::FirstCampaign);
    // The first transition is still under way when the second begins, so the level must not show
    // up at the end.
    Wait(0.3);
    Panel().StartTransitionToMiniGame("RIDER");
    WaitForTransition(*this);
    EXPECT_THAT(ShownViews(), ElementsAre("MiniGames/#1"));

    Panel().StartTransition(true, 0);
    WaitForTransition(*this);
    EXPECT_THAT(ShownViews(), ElementsAre("HubScene", "HubUI"));
}
