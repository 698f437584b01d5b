/*
 * Walks an agent over a surface with a wall and a rock on it, once past a wall that leaves room at
 * its ends and once against one that spans the surface. LoadField builds the scene and sets the
 * destination, so a test can start stepping at once.
 */
#include "platform/navigation/NavAgent.h"
#include "platform/physics/Physics.h"
#include "tests/support/SceneFixture.h"

class NavAgentTest : public SceneFixture {
protected:
    NavAgent& LoadField(float wallWidth) {
        Load(fmt::format(R"(
at: [100, 2, 0]
NavSurface: {{size: [30, 40], obstacles: Walls, agentRadius: 0.75}}
children:
  - name: Walls
    children:
      - {{name: Wall, rotate: [0, 10, 0], BoxCollider: {{size: [{}, 2, 1]}}}}
      - {{name: Rock, at: [5, 0, -6], SphereCollider: {{radius: 2}}}}
  - {{name: Walker, at: [0, 0, 15], NavAgent: {{speed: 4}}}}
)",
                         wallWidth));
        At<NavAgent>("Walker").SetDestination(kGoal);
        return At<NavAgent>("Walker");
    }

    static inline const Vec3 kGoal{100, 2, -15};
};

TEST_F(NavAgentTest, WalksAroundObstaclesAtItsSpeed) {
    NavAgent& agent = LoadField(12);
    Node& walker = *agent.node;
    int frames = 0;
    for (; agent.IsWalking() && frames < 2000; ++frames) {
        if (frames == 60) agent.speed = 2;
        const Vec3 before = walker.Position();
        Step();
        ASSERT_LE(glm::distance(before, walker.Position()), agent.speed * kFrame + 1e-3);
        // The probe is smaller than the surface's agentRadius, 0.5 against 0.75, so a slight drift
        // off the path does not touch a collider.
        ASSERT_THAT(Physics::OverlapSphere(walker.Position(), 0.5f), testing::IsEmpty());
    }
    EXPECT_NEAR(glm::distance(walker.Position(), kGoal), 0, 0.01);
    EXPECT_NEAR(frames * kFrame, 15.7, 0.6);
    EXPECT_LT(walker.Forward().z, -0.8f);
}

TEST_F(NavAgentTest, StopsAtAWallWithoutAGapAndGoesOnFromWhereItIsPut) {
    NavAgent& agent = LoadField(50);
    RunFor(10);
    EXPECT_FALSE(agent.IsWalking());
    EXPECT_GT(agent.node->Position().z, 0);

    agent.SetDestination(kGoal);
    Step();
    agent.SetEnabled(false);
    // Moved while disabled, the agent keeps its destination but sets out from here: world (90, 2,
    // -10), about 11.2 from the goal, which speed 4 covers within the 3 seconds.
    agent.node->SetLocalPosition({-10, 0, -10});
    agent.SetEnabled(true);
    RunFor(3);
    EXPECT_NEAR(glm::distance(agent.node->Position(), kGoal), 0, 0.01);
}
