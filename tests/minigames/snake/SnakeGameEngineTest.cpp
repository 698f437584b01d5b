/*
 * Checks the snake game's field, steering, clock and collisions. The tests do not ride to things:
 * Bring puts an item or a tail guard on the hero and steps one frame, which is enough for the
 * contact to count. Where obstacles could end the run by accident, StartInTheOpen switches them
 * off after the start. Lying lists what can still be picked up, either guards or the rest.
 */
#include "minigames/snake/PlayerController.h"
#include "minigames/snake/SnakeGameEngine.h"
#include "tests/minigames/MiniGameFixture.h"

namespace {

using MiniGames::Snake::SnakeGameEngine;

class SnakeGame : public MiniGameFixture {
protected:
    static SnakeGameEngine& Engine() { return *SnakeGameEngine::Instance(); }
    static Node& Hero() { return *Engine().playerController->node; }

    static std::vector<Node*> Lying(bool guards) {
        std::vector<Node*> found = Engine().itemsParent->Children();
        // Drops inactive items and those of the other kind, so the result is what really lies on
        // the field.
        std::erase_if(found, [&](Node* item) { return !item->IsActive() || (item->name == "GUARD") != guards; });
        return found;
    }

    /// A run on a field without obstacles.
    void StartInTheOpen() {
        Enter(MiniGameIndex::Snake);
        StartRun();
        Engine().obstaclesParent->SetActive(false);
    }

    void Bring(Node& thing) {
        thing.SetPosition(Hero().Position());
        Step();
    }
};

TEST_F(SnakeGame, TheFieldIsFilledOnceAndKeptStocked) {
    Enter(MiniGameIndex::Snake, {{"SNAKE_DIFFICULT", 1}});
    // The field is filled over several frames, so the obstacles are counted only after a while.
    Wait(2);
    EXPECT_EQ(Engine().obstaclesParent->ChildCount(), 14);

    // A fill that is under way must not spill into the next game.
    Engine().InitializeGame();
    Step(5);
    Engine().InitializeGame();
    StartRun();
    // The hero has to stand still, or it could pick up more than the two things brought to it
    // below.
    Engine().playerController->StopMove();
    // The obstacles keep more than 6 away from the middle of the field.
    for (const Node* obstacle : Engine().obstaclesParent->Children()) EXPECT_GT(glm::length(obstacle->Position()), 6);

    Bring(*Lying(false).front());
    Bring(*Lying(true).front());
    Wait(2);
    EXPECT_EQ(Engine().pickedGold + Engine().pickedGem, 1);
    EXPECT_EQ(TextAt("Escort/_value"), "1 / 15");
    EXPECT_EQ(Engine().playerController->speed, 6.25f);
    // The guard has added an obstacle, 15 instead of 14, and the two things taken have been
    // replaced.
    EXPECT_EQ(Engine().obstaclesParent->ChildCount(), 15);
    EXPECT_EQ(Lying(false).size(), 10u);
    EXPECT_EQ(Lying(true).size(), 4u);
}

TEST_F(SnakeGame, TheKeysSteerAndCancelOut) {
    StartInTheOpen();
    HoldKey("D");
    Wait(0.5);
    // Half a second turns the hero by about 85 degrees, which is 170 a second. The quarter second
    // at the end therefore gives 42.5.
    EXPECT_NEAR(Hero().Euler().y, 85, 4);
    HoldKey("A");
    const float heading = Hero().Euler().y;
    Wait(0.5);
    EXPECT_EQ(Hero().Euler().y, heading);
    ReleaseKey("D");
    Wait(0.25);
    EXPECT_NEAR(Hero().Euler().y, heading - 42.5f, 4);
}

TEST_F(SnakeGame, TheClockRunsOutAfterThreeWakingMinutes) {
    StartInTheOpen();
    Engine().playerController->StopMove();
    Suspend(kHour);
    // The suspended hour does not count. Of 180 seconds 7.5 are left and show as 0:07; at 179.5
    // the run still goes on, at 181.5 it is lost.
    Wait(172.5);
    EXPECT_EQ(TextAt("Timer/_value"), "0:07");
    Wait(7);
    EXPECT_TRUE(Engine().isPlayed);
    Wait(2);
    EXPECT_TRUE(Shows("DEFEAT"));
}

TEST_F(SnakeGame, AGuardThatFallsInAheadIsHarmlessUntilPassedAndThenDeadly) {
    StartInTheOpen();
    Bring(*Lying(true).front());
    Node& first = Engine().tailParent->Child(0);
    // Riding down the field, the second guard joins 1.5 beyond the first: right in the hero's way.
    Hero().SetLocalEuler({0, 180, 0});
    first.SetPosition(Hero().Position() + Hero().Forward());
    Bring(*Lying(true).front());
    // Nothing else may be picked up during the ride, or a third guard would join the tail.
    Engine().itemsParent->SetActive(false);
    Wait(2);
    ASSERT_TRUE(Engine().isPlayed);
    Node& second = Engine().tailParent->Child(1);
    // After two seconds the hero has ridden past both guards, and they follow in line, 2 apart.
    EXPECT_NEAR(glm::distance(first.Position(), Hero().Position()), 2, 0.01);
    EXPECT_NEAR(glm::distance(second.Position(), first.Position()), 2, 0.01);

    // The first guard stays harmless even now. Touching the second ends the run.
    Bring(first);
    EXPECT_TRUE(Engine().isPlayed);
    Bring(second);
    EXPECT_FALSE(Engine().isPlayed);
}

TEST_F(SnakeGame, ContactsAfterTheEndCountForNothing) {
    StartInTheOpen();
    End(false);
    Bring(*Lying(true).front());
    Bring(*Lying(false).front());
    EXPECT_EQ(Engine().pickedGuards + Engine().pickedGold + Engine().pickedGem, 0);
}

}  // namespace
