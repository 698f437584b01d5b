/*
 * Tests how a scene runs its components: the order of callbacks, delayed destruction, calls by
 * name, copying, time, routines and transforms. Each test starts from the same tree, A with child
 * B beside an inactive Hidden, and moves it on with Step. Callbacks are checked through the
 * probes' shared story, and failures through the fixture's log.
 */
#include "tests/platform/scene/Probe.h"
#include "tests/support/SceneFixture.h"

REGISTER(Probe)

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class SceneTest : public SceneFixture {
protected:
    SceneTest() {
        // The story is static, so lines left by an earlier test are thrown away before the new
        // scene writes its own.
        Story();
        Load(R"(
            children:
              - {name: A, Probe: {}, children: [{name: B, Probe: {other: .., event: Probe.Add(2)}}]}
              - {name: Hidden, active: false, Probe: {other: /A}})");
    }

    static std::vector<std::string> Story() { return std::exchange(Probe::story, {}); }
};

void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_LT(glm::distance(actual, expected), 1e-3f) << Encode(actual).ToJson();
}

Routine Count(Probe& probe, float pause) {
    while (true) {
        ++probe.number;
        co_await Wait(pause);
    }
}

TEST_F(SceneTest, LifeCycleRunsInOrder) {
    // Each phase finishes for both nodes before the next begins, parent before child. Hidden is
    // inactive and leaves no line, yet its reference to A is already filled in.
    Step();
    EXPECT_THAT(Story(), ElementsAre("A wake", "B wake", "A on", "B on", "A start", "B start", "A step", "B step"));
    EXPECT_EQ(At<Probe>("Hidden").other, &At<Probe>("A"));

    At("Hidden").SetActive(true);
    At<Probe>("A").SetEnabled(false);
    // Waking and enabling happen inside SetActive, while "Hidden start" waits for the next Step.
    EXPECT_THAT(Story(), ElementsAre("Hidden wake", "Hidden on", "A off"));

    At("A").SetActive(false);
    At("A").SetActive(true);
    Step();
    // A was disabled by itself, so toggling its node reaches only B. B is not started a second
    // time.
    EXPECT_THAT(Story(), ElementsAre("B off", "B on", "Hidden start", "B step", "Hidden step"));
}

TEST_F(SceneTest, DestructionWaitsForTheEndOfTheFrameAndEmptiesHandles) {
    const Handle<Probe> b = &At<Probe>("A/B");
    At("A").Destroy();
    At("A/B").Destroy();
    // Destroy only marks the nodes: until the Step, B is still there and still the instance.
    EXPECT_EQ(Probe::Instance(), b);
    Step();
    // New nodes are made before the handles are checked, so a handle must stay empty even if the
    // storage of a dead node is used again.
    At("").AddChild("Newcomer").AddChild("Another");
    EXPECT_FALSE(b);
    EXPECT_FALSE(At<Probe>("Hidden").other);
    EXPECT_FALSE(Probe::Instance());
    EXPECT_THAT(log.TakeErrors(), ElementsAre("[Probe] error!"));
}

TEST_F(SceneTest, AMissingPathOrMethodIsLoggedAndTheFrameGoesOn) {
    At<Probe>("A").onFrame = [&] { At("A/Nowhere"); };
    Step();
    At("A").Send("Nothing");
    // A fails in its own frame callback, and B, which comes after it, still gets its step.
    EXPECT_EQ(Story().back(), "B step");
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("A/Nowhere"), HasSubstr("Nothing")));
}

TEST_F(SceneTest, CallsByNameReachSleepersAndIgnoreASpareArgument) {
    At("Hidden").Send("Add", 5);
    At("Hidden").Send("Ping", "null");
    EXPECT_EQ(At<Probe>("Hidden").number, 5);
    EXPECT_EQ(Story().back(), "Hidden ping");
}

TEST_F(SceneTest, ACopyRefersToItsOwnInsides) {
    At<Probe>("A").other = &At<Probe>("Hidden");
    At<Probe>("A").steps = {{3, &At("A/B")}};
    Node& copy = At("A").Copy(At(""));
    // The event was written as Probe.Add(2) on B; in the copy it must raise the copy's number and
    // leave the original at 0.
    copy.At<Probe>("B").event.Invoke();

    EXPECT_EQ(copy.At<Probe>("B").other, copy.Get<Probe>());
    EXPECT_EQ(copy.Get<Probe>()->steps[0].place, &copy.At("B"));
    // Hidden lies outside the copied tree, so this reference stays as it was, while those to A and
    // B move to their copies.
    EXPECT_EQ(copy.Get<Probe>()->other, &At<Probe>("Hidden"));
    EXPECT_EQ(copy.At<Probe>("B").number, 2);
    EXPECT_EQ(At<Probe>("A/B").number, 0);
}

TEST_F(SceneTest, ScaledTimeIsCappedScaledAndHeld) {
    Time::SetScale(2);
    scene->Step(1, 600);
    // A one-second frame at scale 2 would give 2 without the cap; the real delta stays uncapped.
    EXPECT_FLOAT_EQ(Time::Delta(), 0.1f);
    EXPECT_FLOAT_EQ(Time::RealDelta(), 1);
    Time::SetHeld(true);
    Step();
    EXPECT_EQ(Time::Delta(), 0);
    EXPECT_EQ(Time::Scale(), 2);
}

TEST_F(SceneTest, ARoutineRunsAtOnceWaitsAFrameAtLeastAndEndsWithItsNode) {
    Probe& a = At<Probe>("A");
    Probe& b = At<Probe>("A/B");
    a.onFrame = [&] {
        if (b.number == 0) b.Run(Count(b, 0));
    };
    a.Run(Count(a, 0.5f));
    Step();
    // B's routine starts during this Step and counts to 1 at once. Its wait of 0 must not end in
    // the same frame, or the number would be higher.
    EXPECT_EQ(b.number, 1);
    Step(29);
    EXPECT_EQ(a.number, 2);

    At("A").SetActive(false);
    At("A").SetActive(true);
    Step(60);
    EXPECT_EQ(a.number, 2);
    // One at the start and one in each of the 29 later frames make 30. Deactivating A ended both
    // routines, and reactivating it does not bring them back.
    EXPECT_EQ(b.number, 30);
}

TEST_F(SceneTest, RoutinesNestAndCanStopThemselves) {
    const auto inner = [](Probe& probe) -> Routine {
        co_await WaitReal(0.1f);
        probe.number = 1;
    };
    // Captures live in the lambda object and not in the routine, so both lambdas must outlive the
    // routines made from them.
    const auto outer = [&](Probe& probe) -> Routine {
        co_await inner(probe);
        // Stopping takes effect at the next wait: the addition still runs and gives 1 + 10 = 11,
        // but the -1 is never reached.
        probe.StopRoutines();
        probe.number += 10;
        co_await NextFrame();
        probe.number = -1;
    };
    // Scaled time stands still, so the inner wait can end only by real time.
    Time::SetScale(0);
    At<Probe>("A").Run(outer(At<Probe>("A")));
    RunFor(1);
    EXPECT_EQ(At<Probe>("A").number, 11);
}

TEST_F(SceneTest, WorldPosesAreCurrentAndSurviveDetaching) {
    Node& child = At("A/B");
    child.SetLocalPosition({1, 0, 2});
    ExpectNear(child.Position(), {1, 0, 2});
    At("A").SetLocalEuler({0, 90, 0});
    // A quarter turn about y takes (x, z) to (z, -x), so (1, 2) becomes (2, -1). Mirroring x first
    // gives (-1, 2), which lands on (2, 1).
    ExpectNear(child.Position(), {2, 0, -1});
    At("A").SetLocalScale({-1, 1, 1});
    ExpectNear(child.Position(), {2, 0, 1});
    child.Detach();
    ExpectNear(child.Position(), {2, 0, 1});
    ExpectNear(child.Forward(), kRight);

    ExpectNear(ToEuler(FromEuler({45, 315, 10})), {45, 315, 10});
    ExpectNear(FromEuler({45, 0, 0}) * kForward, Normalized({0, -1, 1}));
    ExpectNear(LookRotation({3, 0, 4}) * kForward, {0.6f, 0, 0.8f});
    // The half angle is -17.5 degrees, with a sine of about -0.3007. Wrapping the angle to 325
    // would flip the sign.
    EXPECT_LT(FromEuler({0, -35, 0}).y, -0.3f);
}

}  // namespace
