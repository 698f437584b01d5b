/*
 * Checks that showers follow scaled game time and that entering the level again leaves nothing of
 * them. SetUp turns on both kinds for the world before the level starts, so a test only has to
 * wait.
 */
#include "level/weather/Rain.h"
#include "level/weather/Snow.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/Mixer.h"
#include "platform/render/Particles.h"
#include "platform/ui/Image.h"
#include "tests/level/FieldFixture.h"

class WeatherTest : public FieldFixture {
protected:
    void SetUp() override {
        Enter(kQuietWaves, [] { TheWorld().rain = TheWorld().snow = true; });
    }

    static Rain& TheRain() { return Level().node->Require<Rain>(); }
    static Snow& TheSnow() { return Level().node->Require<Snow>(); }
};

TEST_F(WeatherTest, AShowerRisesHoldsAndFadesOnScaledTime) {
    const Particles& flakes = *TheSnow().snowParticles;
    WaitUntil([&] { return flakes.IsRunning(); }, 50);
    Level().snow = false;
    Wait(10);
    // Ten seconds into the rise the strength is 0.3, and 0.3 * 850 gives a rate of 255.
    EXPECT_NEAR(flakes.rate, 0.3 * 850, 5);
    Time::SetScale(0);
    Wait(10);
    // At time scale 0 ten more seconds change nothing. The wait below therefore subtracts only the
    // first ten from the rise.
    EXPECT_NEAR(TheSnow().Strength(), 0.3, 0.01);

    Time::SetScale(1);
    Wait(Get("Snow._processDuration").get<float>() - 10);
    EXPECT_NEAR(TheSnow().Strength(), 1, 0.01);
    Wait(98);
    EXPECT_TRUE(flakes.IsRunning());
    Wait(3);
    EXPECT_FALSE(flakes.IsRunning());
    EXPECT_GT(Mixer::Current().TimesPlayed("sounds/thunder"), 0) << "it has rained meanwhile";
}

TEST_F(WeatherTest, NothingOfAShowerOutlastsTheLevel) {
    Wait(55);
    EXPECT_GT(TheRain().blackTint->color.a, 0);
    EXPECT_TRUE(TheRain().rainAudioSource->IsPlaying());
    EnterAgain();
    EXPECT_EQ(TheRain().blackTint->color.a, 0);
    EXPECT_EQ(TheRain().whiteBlick->color.a, 0);
    EXPECT_FALSE(TheRain().rainAudioSource->IsPlaying());
    EXPECT_FALSE(TheRain().rainParticles->IsRunning());
    EXPECT_FALSE(TheSnow().snowParticles->IsRunning());
}
