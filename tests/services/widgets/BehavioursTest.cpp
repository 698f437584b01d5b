/*
 * Runs small scene components over simulated time: timers, the typewriter text, the frame rate
 * meter, a colour swing, billboards and indexed events. Each test loads a scene from inline YAML,
 * advances it with RunFor or Step, and reads the nodes back. Setting the time scale to 0 separates
 * what runs on real time from what a pause stops.
 */
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "services/widgets/FpsCounter.h"
#include "services/widgets/Timer.h"
#include "services/widgets/TypewriteText.h"
#include "tests/support/DeviceSceneFixture.h"

namespace {

using testing::ElementsAre;

class BehavioursTest : public DeviceSceneFixture {
protected:
    /// Counts how often the event fires from now on.
    const int& Count(Event& event, Component& owner) {
        // Resets the one counter that every returned reference points to, so only one event can be
        // counted at a time.
        _fired = 0;
        event.Listen(owner, [this](const Data&) { ++_fired; });
        return _fired;
    }

    /// The different texts that the root's label shows over that time.
    std::vector<std::string> TextsOver(float seconds) {
        std::vector<std::string> texts;
        for (float time = 0; time < seconds; time += kFrame) {
            Step();
            // Notes a text only when it differs from the last one, so the result does not depend
            // on how many frames each text stays.
            if (texts.empty() || texts.back() != At<Label>(".").text) texts.push_back(At<Label>(".").text);
        }
        return texts;
    }

private:
    int _fired = 0;
};

TEST_F(BehavioursTest, OnlyScaledTimersStandStillInAPause) {
    Load(R"(children:
  - {name: Event, Timer: {targetEvent: Node.SetActive(false)}}
  - {name: RealHide, AutoDisableTimer: {}}
  - {name: ScaledHide, AutoDisableTimer: {timeType: ScaledTime}}
  - {name: RealEnd, AutoDestroyTimer: {}}
  - {name: ScaledEnd, AutoDestroyTimer: {deltaTime: Scaled}})");
    const auto activeNames = [&] {
        std::vector<std::string> names;
        // Hidden and destroyed nodes are both absent here, which lets one list cover both kinds of
        // timer.
        for (const Node* child : scene->Root().Children()) {
            if (child->IsActive()) names.push_back(child->name);
        }
        return names;
    };
    Time::SetScale(0);
    RunFor(0.9f);
    // The default delay lies between 0.9 and 1.1 seconds: all five nodes are still there now, and
    // the three real-time ones are gone after the next 0.2.
    EXPECT_EQ(activeNames().size(), 5);
    RunFor(0.2f);
    EXPECT_THAT(activeNames(), ElementsAre("ScaledHide", "ScaledEnd"));
    Time::SetScale(1);
    // The scaled timers gained nothing during the pause, so they need their whole delay from here.
    RunFor(1.1f);
    EXPECT_THAT(activeNames(), ElementsAre());
}

TEST_F(BehavioursTest, SwitchingOffPausesATimerButStopsACustomOne) {
    for (const auto& [type, firings] : {std::pair{"Timer", 1}, {"TimerForCustomEvent", 0}}) {
        Load(fmt::format("children: [{{name: T, {}: {{activationType: NeedActivation}}}}]", type));
        Timer& timer = At<Timer>("T");
        const int& fired = Count(timer.targetEvent, timer);
        timer.StartTimer(0.5f);
        At("T").SetActive(false);
        // The node is off for longer than the 0.5 seconds set. The plain timer still fires once
        // after it is switched on again, the custom one never does.
        RunFor(1);
        At("T").SetActive(true);
        RunFor(2);
        EXPECT_EQ(fired, firings) << type;
    }
}

TEST_F(BehavioursTest, TheTypewriterRevealsWholeLettersOrWordsAndEndsOnce) {
    Load("{Label: {text: old}, TypewriteText: {txt: Дé日}}");
    // Each of these letters takes more than one byte, so cutting by bytes would show broken text
    // in between. The old label text is gone by the first frame.
    EXPECT_THAT(TextsOver(1), ElementsAre("", "Д", "Дé", "Дé日"));

    Load("{Label: {}, TypewriteText: {txt: 'to  arms', wholeWords: true}}");
    TypewriteText& writer = At<TypewriteText>(".");
    const int& ended = Count(writer.EventAfterEnd, writer);
    Time::SetScale(0);
    // Each space closes a step, so the double space gives "to " and "to  " separately. The
    // typewriter keeps writing while the time scale is 0.
    EXPECT_THAT(TextsOver(3), ElementsAre("", "to ", "to  ", "to  arms"));
    EXPECT_EQ(ended, 1);
}

TEST_F(BehavioursTest, SkippingTheTypewriterShowsTheLocalisedTextAndEndsOnce) {
    Load("{Label: {}, VORNLocalizatorText: {bdID: 57, UpperText: true}, TypewriteText: {useLocalization: true}}");
    TypewriteText& writer = At<TypewriteText>(".");
    const int& ended = Count(writer.EventAfterEnd, writer);
    RunFor(0.15f);
    EXPECT_FALSE(writer.IsCompleteShowText());
    writer.ShowTextMoment();
    // Nothing more is typed after the skip, and the upper case asked of the localised text applies
    // here too. The end event must not fire a second time when the normal end would have come.
    EXPECT_THAT(TextsOver(3), ElementsAre("GOLD"));
    EXPECT_EQ(ended, 1);
}

TEST_F(BehavioursTest, TheFrameRateMeterKeepsFiveSamplesAndIsNotSlowWithoutAny) {
    Load("{Label: {}, FpsCounter: {textComponent: .}}");
    const FpsCounter& meter = At<FpsCounter>(".");
    // With no samples yet the average must not look like a slow device.
    EXPECT_GE(meter.GetAverageFps(), 60);
    EXPECT_EQ(meter.GetLastFpsCount(), "");

    RunFor(2);
    // These 200 frames last 8 seconds, long enough for five new samples to push out the faster
    // ones from before.
    Step(200, 1.f / 25);
    EXPECT_EQ(meter.GetLastFpsCount(), "25 25 25 25 25 ");
    EXPECT_EQ(meter.GetAverageFps(), 25);
    EXPECT_EQ(At<Label>(".").text, "FPS: 25");
}

TEST_F(BehavioursTest, AColourSwingsThereAndBack) {
    Load("{Image: {}, PingPongColor: {objectType: Image, frequency: 2, startColor: black, targetColor: white}}");
    // The frequency counts one-way passes: at 2 per second, a quarter of a second covers half the
    // way from black to white, and there and back takes one second.
    for (const float expected : {0.5f, 1.f, 0.5f, 0.f}) {
        RunFor(0.25f);
        EXPECT_NEAR(At<Image>(".").color.r, expected, 0.01f);
    }
}

TEST_F(BehavioursTest, BillboardsFaceTheCameraAsOftenAsTheyAreAskedTo) {
    Load(R"(children:
  - {name: Eye, at: [0, 5, -5], Camera: {}}
  - {name: Slow, PlayerCameraFacingBillboard: {limitOnY: true}}
  - {name: Once, PlayerCameraFacingBillboard: {limitOnY: true, oneShot: true, slowUpdate: false}})");
    // Moves the camera from the -z side to the +x side after both billboards have turned to it
    // once.
    At("Eye").SetPosition({5, 5, 0});
    RunFor(0.2f);
    // The camera is also 5 units up, but limitOnY keeps the billboard upright, so its direction is
    // purely along x.
    EXPECT_NEAR(At("Slow").Forward().x, 1, 1e-4f);
    // The one-shot billboard still faces where the camera was at the start.
    EXPECT_NEAR(At("Once").Forward().z, -1, 1e-4f);
}

TEST_F(BehavioursTest, AnEventOutsideTheListIsOnlyLogged) {
    Load("children: [{name: A, Disable: {second: ../B}, TriggerEvent: {events: [Disable.DisableAll]}}, {name: B}]");
    // The list has one event, so index 1 is out of range: one error is logged and B stays active
    // until index 0 is sent.
    At("A").Send("CallEvent", 1);
    EXPECT_EQ(log.TakeErrors().size(), 1);
    At("A").Send("CallEvent", 0);
    EXPECT_FALSE(At("B").IsActive());
}

}  // namespace
