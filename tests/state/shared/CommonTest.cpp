/*
 * Starts the game on prepared options and preferences and checks what reaches the mixer, the
 * graphics settings and the stored preferences; the curve helpers are called directly, without a
 * game. What a test wants in force from the beginning has to be set before Start.
 */
#include "platform/audio/Mixer.h"
#include "platform/render/Graphics.h"
#include "state/shared/AudioSounds.h"
#include "state/shared/Common.h"
#include "state/shared/Settings.h"
#include "state/shared/Singleton.h"
#include "tests/state/StateFixture.h"

using Shared = StateFixture;

class OnDemand : public Singleton<OnDemand> {
public:
    DESCRIBE(OnDemand)
};
REGISTER(OnDemand)

TEST_F(Shared, TheFirstStartChoosesARenderScaleThatThenHolds) {
    options.processors = 4;
    Start();
    Wait(0.3);
    EXPECT_FLOAT_EQ(Graphics::Current().renderScale, 0.6f);
    options.processors = 16;
    Reload();
    EXPECT_FLOAT_EQ(Graphics::Current().renderScale, 0.6f);
}

TEST_F(Shared, StoredSettingsApplyAtStartAndChangedOnesAtOnce) {
    // MUSIC is left out on purpose: its volume of 0 below shows that a switch without a stored
    // value counts as on.
    WritePreferences({{"SOUNDS", 0}, {"VOICES", 2}, {"QUALITY", 1}, {"app_fps", 30}});
    Start();
    Wait(0.3);
    EXPECT_EQ(Mixer::Current().Volume("Sounds_Volume"), -80);
    EXPECT_EQ(Mixer::Current().Volume("Voices_Volume"), -80);
    EXPECT_EQ(Mixer::Current().Volume("Music_Volume"), 0);
    EXPECT_EQ(Graphics::Current().quality, 1);
    EXPECT_EQ(Graphics::Current().targetFrameRate, 30);

    Settings::Set(Setting::Music, false);
    EXPECT_EQ(Mixer::Current().Volume("Music_Volume"), -80);
    EXPECT_EQ(Prefs().GetInt("MUSIC", 1), 0);
}

TEST_F(Shared, ASoundIsDroppedWhileThePoolIsBusy) {
    Start();
    AudioSounds& sounds = *AudioSounds::Instance();
    // One call for each source leaves none free, so the gem sound that follows has nowhere to
    // play.
    for (size_t i = 0; i < sounds.sources.size(); ++i) sounds.PlayUnlockSound();
    sounds.PlayGemSound();
    EXPECT_EQ(Mixer::Current().TimesPlayed("sounds/gem"), 0);
    Wait(5);
    sounds.PlayGemSound();
    // A count of 1 also shows that the dropped sound was not queued for later.
    EXPECT_EQ(Mixer::Current().TimesPlayed("sounds/gem"), 1);
}

TEST_F(Shared, ASingletonIsMadeOnDemandAndASecondRemovesItself) {
    Start();
    OnDemand& first = OnDemand::Instance();
    // A Handle reads as false once its node is gone, where a plain pointer would dangle after the
    // Step.
    const Handle<Node> second = &first.node->Copy(GetScene().Root());
    Step();
    EXPECT_FALSE(second);
    EXPECT_EQ(&OnDemand::Instance(), &first);
}

TEST(Bezier, EndsAtItsEndsAndItsTangentIsItsSlope) {
    const Vec3 a{0, 0, 0}, b{0, 2, 0}, c{4, 2, 1}, d{4, 0, 1};
    EXPECT_EQ(Common::GetBezierPoint(a, b, c, d, 1.5f), d);
    // Halfway the four weights are 1/8, 3/8, 3/8 and 1/8, so x is 4 * 3/8 + 4 * 1/8 = 2.
    EXPECT_EQ(Common::GetBezierPoint(a, b, c, d, 0.5f), Vec3(2, 1.5f, 0.5f));
    const Vec3 slope = (Common::GetBezierPoint(a, b, c, d, 0.31f) - Common::GetBezierPoint(a, b, c, d, 0.29f)) / 0.02f;
    EXPECT_LT(glm::distance(Common::GetBezierFirstDerivative(a, b, c, d, 0.3f), slope), 0.01f);
}
