/*
 * Plays clips, path followers and state controllers on a small figure built from YAML, then reads
 * the results back from nodes and from Puppet. A test loads the figure through LoadFigure, starts
 * a player, and advances time with Step or RunFor. Puppet serves as both target and witness:
 * tracks write its fields, while events call Note, whose list shows the order and number of calls.
 * Expected values are worked out from the Arm's place in the scene text, at [1, 2, 0] with scale
 * 2.
 */
#include "platform/animation/Animation.h"
#include "platform/animation/Animator.h"
#include "platform/animation/SplineFollower.h"
#include "tests/support/SceneFixture.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

namespace Animated {

/// Has a field of each sort for clips to move, and notes their calls.
class Puppet : public Component {
public:
    float alpha = 1;
    Color color;
    std::string word = "rest";
    std::vector<std::string> calls;
    int changes = 0;
    // Runs inside OnEnable, so a test can act in the middle of an activation; left empty, it does
    // nothing.
    std::function<void()> whenEnabled;

    void Note(const std::string& call) { calls.push_back(call); }
    void OnFieldsChanged() override { ++changes; }
    void OnEnable() override {
        if (whenEnabled) whenEnabled();
    }

    DESCRIBE(Puppet, FIELDS(alpha, color, word), METHODS(Note))
};
REGISTER(Puppet)

}  // namespace Animated

class AnimationTest : public SceneFixture {
protected:
    Animation& LoadAnimation(std::string_view fields) { return LoadFigure<Animation>(fields); }

    template <class Player>
    Player& LoadFigure(std::string_view fields) {
        Load(fmt::format(R"(
children:
  - name: Figure
    Animated::Puppet: {{}}
    {}: {{{}}}
    children:
      - {{name: Arm, at: [1, 2, 0], rotate: [-10, 0, 5], scale: 2, Animated::Puppet: {{}}}}
)",
                         TypeName<Player>(), fields));
        return At<Player>("Figure");
    }

    Node& Arm() const { return At("Figure/Arm"); }
    float ArmX() const { return Arm().LocalPosition().x; }
    Animated::Puppet& Puppet() const { return At<Animated::Puppet>("Figure"); }
    void SwitchOffAndOn() {
        At("Figure").SetActive(false);
        At("Figure").SetActive(true);
    }
};

TEST_F(AnimationTest, MovesEverySortOfPropertyAndThenLeavesThemAlone) {
    Animation& animation = LoadAnimation(R"(clip: {ease: Linear,
        Arm.at.y: {0: 0, 1: 10}, Arm.rotate: {0: [0, 0, 0], 1: [0, 360, 0]}, Arm.active: {0: true, 0.75: false},
        .scale: {0: 0, 1: 1, ease: Overshoot}, Animated::Puppet.alpha: {0: 0, 1: 1}, Animated::Puppet.color.a: 0.25,
        Animated::Puppet.word: {0: one, 0.4: two}, Arm.Animated::Puppet.color: {0: "#000", 1: "#f00"}})");
    animation.Play();
    EXPECT_EQ(Puppet().alpha, 0) << "the first pose shows at once";
    // Only color.a has a track, so a green value set by hand must survive the frames that follow.
    Puppet().color.g = 0;
    RunFor(0.5f);
    EXPECT_NEAR(glm::distance(Arm().LocalPosition(), Vec3(1, 5, 0)), 0, 1e-3);
    // Half of 0 to 360 is 180: keys blend as plain angles. Blending by the shortest turn would not
    // move the arm, since both keys are the same orientation.
    EXPECT_NEAR(Arm().LocalEuler().y, 180, 0.01);
    // The track's own Overshoot replaces the clip's Linear, which would give exactly 0.5 here.
    EXPECT_GT(At("Figure").LocalScale().x, 1);
    EXPECT_EQ(Puppet().color, (Color{1, 0, 1, 0.25f}));
    EXPECT_EQ(Puppet().word, "two");
    EXPECT_NEAR(Arm().Require<Animated::Puppet>().color.r, 0.5, 1e-3);
    EXPECT_TRUE(Arm().IsActive());

    RunFor(0.5f);
    EXPECT_FALSE(animation.IsPlaying());
    EXPECT_FALSE(Arm().IsActive());
    EXPECT_EQ(Puppet().alpha, 1);
    EXPECT_GT(Puppet().changes, 50);
    // The clip has ended at alpha 1, so a value set now must outlive the next frame.
    Puppet().alpha = 0.3f;
    Step();
    EXPECT_EQ(Puppet().alpha, 0.3f);
}

TEST_F(AnimationTest, RelativeTracksCountFromTheRestPoseWithoutDrifting) {
    // The figure has no Tail, yet this optional clip still moves the Arm.
    Animation& animation = LoadAnimation(R"(clip: {relative: true, optional: true, Tail.scale: 2,
        Arm.at: {0: 0, 0.1: [3, 0, 0]}, Arm.rotate.x: {0: 0, 0.1: 30}, Arm.scale: {0: 1, 0.1: 1.5}})");
    // The first run gets only three frames before it is started again. Were the rest pose read
    // anew from the moved arm, the offset of 3 would pile up over the runs.
    for (const int frames : {3, 10, 10}) {
        animation.Play();
        Step(frames);
    }
    // Place and angle are added to the rest pose, 1 + 3 = 4 and -10 + 30 = 20, whereas scale is
    // multiplied, 2 * 1.5 = 3.
    EXPECT_EQ(Arm().LocalPosition(), Vec3(4, 2, 0));
    EXPECT_NEAR(glm::distance(Arm().LocalEuler(), Vec3(20, 0, 5)), 0, 0.01);
    EXPECT_EQ(Arm().LocalScale(), Vec3(3));

    Arm().SetLocalPosition({20, 2, 0});
    animation.Play();
    Step(10);
    EXPECT_EQ(ArmX(), 23) << "a place given by the game is the new rest";
}

TEST_F(AnimationTest, ALongFrameFiresEveryEventInOrderAndOnlyRealTimeIgnoresAPause) {
    Animation& animation = LoadAnimation(R"(clip: {loop: true, events: {
        0.4: Animated::Puppet.Note(end), 0: Animated::Puppet.Note(start), 0.2: Animated::Puppet.Note(half)}})");
    Time::SetScale(0);
    animation.Play();
    Step(5);
    EXPECT_THAT(Puppet().calls, IsEmpty());
    animation.realTime = true;
    // The clip lasts until its last event, 0.4. A frame of 0.7 therefore passes 0, 0.2 and 0.4,
    // wraps, and passes 0 and 0.2 again at 0.4 and 0.6; the next end would come at 0.8.
    Step(1, 0.7f);
    EXPECT_THAT(Puppet().calls, ElementsAre("start", "half", "end", "start", "half"));
}

TEST_F(AnimationTest, AClipMayHideItsOwnNodeAndStillMakeItsLastCalls) {
    LoadAnimation(R"(playOnActivation: true, clip: {.active: {0: true, 0.1: false}, Arm.at.x: {0: 0, 0.1: 4},
        events: {0.1: [Animated::Puppet.Note(go), Animated::Puppet.Note(gone)]}})");
    RunFor(1);
    EXPECT_FALSE(At("Figure").IsActive());
    EXPECT_EQ(ArmX(), 4);
    EXPECT_THAT(Puppet().calls, ElementsAre("go", "gone"));
    // Activation plays the clip again and shows its first pose without waiting for a frame, hence
    // 0 right away.
    At("Figure").SetActive(true);
    EXPECT_EQ(ArmX(), 0);
    RunFor(1);
    EXPECT_EQ(Puppet().calls.size(), 4u);
}

TEST_F(AnimationTest, OnlyALoopOutlastsAnInactiveNode) {
    Animation& animation = LoadAnimation(R"(clips: {
        Once: {Arm.at.x: {0: 0, 1: 7}}, Loop: {loop: true, ease: Linear, Arm.at.x: {0: 0, 1: 1}}})");
    animation.Play();
    Step(3);
    At("Figure").SetActive(false);
    EXPECT_EQ(ArmX(), 7) << "a clip cut short ends in its last pose";
    // A request made while the node is inactive is kept for a loop but not for a clip that runs
    // once.
    animation.Play("Once");
    At("Figure").SetActive(true);
    EXPECT_FALSE(animation.IsPlaying());

    At("Figure").SetActive(false);
    animation.Play("Loop");
    At("Figure").SetActive(true);
    SwitchOffAndOn();
    EXPECT_TRUE(animation.IsPlaying("Loop"));
    animation.SetSpeed("Loop", 0.5f);
    RunFor(0.5f);
    // Playing a running loop again changes nothing: 0.5 s and 0.5 s at half speed reach 0.5. A
    // fresh start would give 0.25.
    animation.Play("Loop");
    RunFor(0.5f);
    EXPECT_NEAR(ArmX(), 0.5, 1e-3) << "at its own speed, and not begun anew";

    animation.Stop();
    SwitchOffAndOn();
    // A loop that had come back to life would have left 0 within these frames.
    Step(3);
    EXPECT_EQ(ArmX(), 0);
}

TEST_F(AnimationTest, AClipMayBeStartedFromAnEarlierOnEnable) {
    Animation& animation = LoadAnimation("clip: {Arm.at.x: {0: 0, 1: 7}}");
    // Puppet stands before Animation in the scene text. What its OnEnable starts must not be
    // undone when the Animation itself is enabled.
    Puppet().whenEnabled = [&] { animation.Play(); };
    SwitchOffAndOn();
    EXPECT_TRUE(animation.IsPlaying());
}

TEST_F(AnimationTest, BadClipsAreReportedWithTheirPlace) {
    const std::pair<const char*, const char*> cases[] = {
        {"Arm.turn: 1", "Class.field"},          {"Animated::Puppet.beta: 1", "a field of"},
        {"lop: true", "an option, or a track"},  {"Arm.at: {}", "at least one key"},
        {"Arm.at: {soon: 1}", "soon"},           {"Arm.at: {1: 1}, length: 0.5", "last key"},
        {"events: {0: Animation.Run}", "method"}};
    for (const auto& bad : cases) {
        EXPECT_THAT([&] { LoadAnimation(fmt::format("clip: {{{}}}", bad.first)); },
                    ThrowsMessage<DataError>(AllOf(HasSubstr("test:5"), HasSubstr(bad.second))));
    }
    // A missing node does not stop the load; it is left for the scene's check to report.
    LoadAnimation("clip: {Leg.scale: 2}");
    EXPECT_THAT(scene->Check(), ElementsAre(HasSubstr("Leg.scale")));
}

TEST_F(AnimationTest, LifetimeEndsEachActivation) {
    Load("children: [{name: Burst, Lifetime: {seconds: 0.5}}, {name: Glow, Lifetime: {seconds: 0.5, hide: true}}]");
    // The second round shows that the count starts afresh with the activation: carried over, the
    // 0.6 s already spent would hide Glow at once.
    for (int round = 0; round < 2; ++round) {
        At("Glow").SetActive(true);
        RunFor(0.4f);
        EXPECT_TRUE(At("Glow").IsActive());
        RunFor(0.2f);
        EXPECT_FALSE(At("Glow").IsActive());
    }
    EXPECT_EQ(scene->Root().Find("Burst"), nullptr);
}

TEST_F(AnimationTest, AFollowerKeepsAnEvenPaceAndStopsAtTheEnd) {
    Load(R"(
children:
  - {name: Road, at: [0, 1, 0], SplinePath: {points: [[0, 0, 0], [0, 0, 1], [2, 0, 6], [9, 0, 6], [12, 0, 6]]}}
  - {name: Figure, Animated::Puppet: {}, SplineFollower: {speed: 3, loop: false, onArrive: Animated::Puppet.Note(here)}}
)");
    Node& horse = At("Figure");
    At<SplineFollower>("Figure").SetPath(&At<SplinePath>("Road"));
    for (int frame = 0; frame < 240; ++frame) {
        const Vec3 before = horse.Position();
        Step();
        // The path's points lie unevenly, from 1 to 7 apart, so a follower that gave each stretch
        // equal time would change pace here.
        ASSERT_NEAR(glm::distance(before, horse.Position()), 3 * kFrame, 1e-3);
        ASSERT_GT(glm::dot(horse.Forward(), Normalized(horse.Position() - before)), 0.98f);
    }
    RunFor(3);
    // The last point is [12, 0, 6] on a Road raised by 1. The figure stays there for the remaining
    // frames, and the arrival is still noted only once.
    EXPECT_NEAR(glm::distance(horse.Position(), Vec3(12, 1, 6)), 0, 1e-4);
    EXPECT_THAT(Puppet().calls, ElementsAre("here"));
}

class AnimatorTest : public AnimationTest {
protected:
    // Defines the controller before loading the figure that names it. The second layer starts at
    // weight 0, so an attack leaves the arm alone until a test raises the weight. The text in more
    // adds fields to the Animator.
    Animator& LoadFighter(std::string_view more = "") {
        Assets::Define("animations/fighter", R"(
parameters: {Move: 0, Pace: 1}
layers:
  - fade: 0.1
    states:
      Idle: {}
      Walk: {while: Move, clip: {loop: true, Arm.at.x: 11}}
  - weight: 0
    fade: 0.1
    states:
      Attack:
        trigger: Attack
        speed: Pace
        clip: {Arm.at.x: 21, events: {0.5: Animated::Puppet.Note(hit), 1: Animated::Puppet.Note(end)}}
)");
        return LoadFigure<Animator>(fmt::format("controller: fighter, {}", more));
    }
};

TEST_F(AnimatorTest, StatesCrossFadeAndLayersMixByWeight) {
    Animator& animator = LoadFighter();
    Step(5);
    animator.SetBool("Move", true);
    RunFor(0.05f);
    // Halfway through the fade of 0.1 s, the arm is halfway from its rest at 1 to Walk's 11.
    EXPECT_NEAR(ArmX(), 6, 1e-3);
    animator.SetLayerWeight(1, 0.7f);
    animator.SetTrigger("Attack");
    RunFor(0.3f);
    // Layer 1 is laid over layer 0 by its weight: 11 + 0.7 * (21 - 11) = 18.
    EXPECT_NEAR(ArmX(), 18, 1e-3);
    RunFor(1);
    EXPECT_NEAR(ArmX(), 11, 1e-3);
    animator.SetBool("Move", false);
    RunFor(0.2f);
    EXPECT_EQ(ArmX(), 1);
}

TEST_F(AnimatorTest, EventsFireAtWeightZeroAndAtTheSpeedOfTheParameter) {
    Animator& animator = LoadFighter();
    animator.SetFloat("Pace", 100);
    animator.SetTrigger("Attack");
    Step();
    EXPECT_THAT(Puppet().calls, ElementsAre("hit", "end"));
    EXPECT_EQ(ArmX(), 1);
}

TEST_F(AnimatorTest, ATriggerWaitsForTheHitAndIsForgottenWhenSwitchedOff) {
    Animator& animator = LoadFighter();
    // The triggers come at 0, 0.2 and 0.4 s. The last two merge into one that waits for the hit at
    // 0.5, then cuts the first attack off before its end; only the second attack runs through,
    // giving hit, hit, end.
    for (int i = 0; i < 3; ++i) {
        animator.SetTrigger("Attack");
        RunFor(0.2f);
    }
    RunFor(2);
    EXPECT_THAT(Puppet().calls, ElementsAre("hit", "hit", "end"));

    animator.SetBool("Move", true);
    for (int i = 0; i < 2; ++i) {
        animator.SetTrigger("Attack");
        Step();
    }
    // Drops both the running attack and the waiting trigger, so no fourth call comes, while the
    // Move flag is kept and leads back to Walk.
    SwitchOffAndOn();
    RunFor(2);
    EXPECT_EQ(Puppet().calls.size(), 3u);
    EXPECT_EQ(animator.StateName(0), "Walk");
}

TEST_F(AnimatorTest, DataCanStartAFigureWalking) {
    Animator& animator = LoadFighter("parameters: {Move: 1}");
    Step();
    EXPECT_EQ(animator.StateName(0), "Walk");
}

TEST_F(AnimatorTest, ACopyMovesItsOwnLimbsWithItsOwnClips) {
    // The figure's own clips entry takes the place of the controller's Walk clip, so the arm goes
    // to -5 and not to 11.
    LoadFighter("clips: {Walk: {loop: true, Arm.at.x: -5}}").SetBool("Move", true);
    EXPECT_THAT(scene->Check(), IsEmpty());
    Node& copy = At("Figure").Copy(scene->Root());
    Step(3);
    EXPECT_EQ(ArmX(), -5);
    // Still at its place from the scene text: the original's animator does not reach into the
    // copy.
    EXPECT_EQ(copy.At("Arm").LocalPosition().x, 1);
}
