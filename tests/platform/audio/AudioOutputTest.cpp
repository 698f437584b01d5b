/*
 * Renders a scene's sounds into memory and measures what would be heard. A frame passes in a fixed
 * order: the scene steps, the output follows the scene, and then it renders the same span of time.
 * Tests change a source, the mixer or the output between two stretches of listening and compare
 * their levels.
 */
#include "platform/audio/AudioOutput.h"
#include "platform/audio/Mixer.h"
#include "tests/platform/audio/Measure.h"
#include "tests/support/SceneFixture.h"

namespace {

constexpr float kInaudible = 1e-4f;

class AudioOutputTest : public SceneFixture {
protected:
    AudioSource& Play(std::string_view fields) {
        Load(fmt::format("children: [{{name: A, AudioSource: {{playOnActivation: true, {}}}}}]", fields));
        return At<AudioSource>("A");
    }

    std::vector<float> Listen(float seconds) {
        std::vector<float> heard;
        // Rounded, because the quotient may fall just short of a whole number, and cutting it off
        // would lose a frame.
        for (long frame = 0; frame < std::lround(seconds / kFrame); ++frame) {
            Step();
            output.Follow(*scene);
            std::ranges::copy(output.Render(kFrame), std::back_inserter(heard));
        }
        return heard;
    }

    /// Skips the moment in which a change is ramped in.
    std::vector<float> ListenSettled(float seconds) {
        Listen(0.1f);
        return Listen(seconds);
    }

    AudioOutput output{AudioOutput::Kind::Loopback};
};

/// The level of the differences between neighbouring samples, which the high frequencies dominate.
double TrebleOf(std::vector<float> samples) {
    // Works from the end backwards so that samples[i - 2] is still the original value. The
    // distance of 2 keeps left with left and right with right.
    for (size_t i = samples.size() - 1; i >= 2; --i) samples[i] -= samples[i - 2];
    return LevelOf(samples);
}

TEST_F(AudioOutputTest, VolumeAndOnlyTheSourcesOwnChannelSetTheLevel) {
    AudioSource& rain = Play("clip: sounds/rain, loop: true, channel: voices");
    const double full = LevelOf(ListenSettled(1));
    EXPECT_NEAR(full, -30, 3);

    // Silence on the other two channels must not touch a source that plays on voices.
    Mixer::Current().SetVolume("Sounds_Volume", Mixer::kSilentDecibels);
    Mixer::Current().SetVolume("Music_Volume", Mixer::kSilentDecibels);
    Mixer::Current().SetVolume("Voices_Volume", -6);
    rain.volume = 0.5f;
    // Half volume is about -6 dB, and the channel takes off another 6, so 12 in all.
    EXPECT_NEAR(LevelOf(ListenSettled(1)), full - 12, 1.5);

    Mixer::Current().SetVolume("Voices_Volume", Mixer::kSilentDecibels);
    EXPECT_LT(PeakOf(ListenSettled(0.2f)), kInaudible);
    EXPECT_TRUE(rain.IsPlaying());
}

TEST_F(AudioOutputTest, LowPassMufflesUntilItIsSwitchedOff) {
    AudioSource& rain = Play("clip: sounds/rain, loop: true");
    const double open = TrebleOf(ListenSettled(0.5f));
    rain.lowPass = true;
    EXPECT_LT(TrebleOf(ListenSettled(0.5f)), open - 12);
    rain.lowPass = false;
    EXPECT_NEAR(TrebleOf(ListenSettled(0.5f)), open, 2);
}

TEST_F(AudioOutputTest, PitchShortensAClipAndALoopGoesOnUntilItIsStopped) {
    AudioSource& rain = Play("clip: sounds/rain, pitch: 4");
    // At pitch 4 the clip must still sound after 1.8 s and be over by 2.05 s, which puts its plain
    // length between 7.2 and 8.2 s.
    Listen(1.8f);
    EXPECT_GT(LevelOf(Listen(0.1f)), -40);
    Listen(0.15f);
    EXPECT_LT(PeakOf(Listen(0.1f)), kInaudible);

    rain.loop = true;
    rain.Play();
    // Past the end of a single pass, so sound here can only come from the loop.
    Listen(2.5f);
    EXPECT_GT(LevelOf(Listen(0.1f)), -40);
    rain.Stop();
    EXPECT_LT(PeakOf(ListenSettled(0.1f)), kInaudible);
}

TEST_F(AudioOutputTest, ALongFrameDoesNotCutAClipShort) {
    Play("clip: sounds/rain");
    // The game moves on by 25 s, longer than the clip, but nothing is rendered meanwhile. The
    // output must go by what it has rendered and still play the clip.
    for (int frame = 0; frame < 5; ++frame) {
        Step(1, 5);
        output.Follow(*scene);
    }
    EXPECT_GT(LevelOf(ListenSettled(0.5f)), -40);
}

TEST_F(AudioOutputTest, APileOfSoundsDoesNotClip) {
    AudioSource& source = Play("clip: sounds/thunder");
    const double alone = LevelOf(Listen(0.5f));
    source.Stop();
    // Lets the stopped sound fade out before the next measurement.
    Listen(0.1f);
    for (int i = 0; i < 10; ++i) source.PlayOneShot(source.clip);
    // Ten equal sounds simply added up would be 20 dB louder than one.
    EXPECT_NEAR(LevelOf(Listen(0.5f)), alone, 1) << "started together, they sound as one";

    for (int i = 0; i < 100; ++i) {
        source.PlayOneShot(source.clip);
        // A frame between the starts keeps these from counting as started together, so they do add
        // up and the peak has to be held at full scale.
        Step();
    }
    const float peak = PeakOf(Listen(0.5f));
    EXPECT_GT(peak, 0.7f);
    EXPECT_LE(peak, 1.001f);
}

TEST_F(AudioOutputTest, APauseKeepsThePlace) {
    Play("clip: sounds/reward");
    Listen(0.1f);
    output.SetPaused(true);
    // Rendered without stepping the scene. These 5 s must not use up the clip, which goes on below
    // from 0.1 s.
    EXPECT_EQ(PeakOf(output.Render(5)), 0);
    output.SetPaused(false);
    EXPECT_GT(LevelOf(Listen(0.2f)), -30);
}

}  // namespace
