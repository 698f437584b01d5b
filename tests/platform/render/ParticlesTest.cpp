/*
 * Steps particle effects without drawing them and checks when they end, how many particles are
 * alive and where they fly.
 */
#include "platform/render/Graphics.h"
#include "platform/render/Particles.h"
#include "tests/support/SceneFixture.h"

using ParticlesTest = SceneFixture;

TEST_F(ParticlesTest, AnEffectEndsWithItsLastChildThoughNothingDrawsIt) {
    Load(R"(
children:
  - name: Death
    Particles: {burst: 5, life: .2, whenDone: Remove}
    children: [{Particles: {rate: 10, delay: .2, duration: .3, life: .5}}]
  - {name: Hit, Particles: {burst: 5, life: .2, whenDone: Hide}})");
    const Handle<Node> death = &At("Death");
    // The child effect lasts .2 + .3 + .5 = 1 second, so at 0.9 it still holds Death back, while
    // Hit was over after .2.
    RunFor(0.9f);
    EXPECT_TRUE(death);
    EXPECT_FALSE(At("Hit").IsActive());

    At("Hit").SetActive(true);
    EXPECT_EQ(At<Particles>("Hit").Alive().size(), 5);
    RunFor(0.2f);
    EXPECT_FALSE(death);
}

TEST_F(ParticlesTest, TheRateSetsHowManyAreAliveUpToTheLimit) {
    Load("Particles: {life: .5, limit: 300}");
    Particles& rain = At<Particles>(".");
    RunFor(1);
    EXPECT_EQ(rain.Alive().size(), 0);
    // The number alive is rate times life: 400 * .5 = 200. A rate of 8000 would give 4000 and is
    // cut to the limit, which doubles at quality 1.
    rain.rate = 400;
    EXPECT_EQ(rain.Alive().size(), 200);
    rain.rate = 8000;
    EXPECT_EQ(rain.Alive().size(), 300);
    Graphics::Current().quality = 1;
    EXPECT_EQ(rain.Alive().size(), 600);

    rain.Stop();
    RunFor(0.25f);
    // Half of the .5 second life has passed since the stop, so about half of the 600 remain.
    EXPECT_NEAR(rain.Alive().size(), 300, 5);
    RunFor(0.3f);
    EXPECT_FALSE(rain.IsPlaying());
    // The shared generator still gives its first number, so the particles have drawn none from it.
    EXPECT_EQ(Random::Float(), RandomSource(1).Float());
}

TEST_F(ParticlesTest, ParticlesFlyFallAndStayBehindOnlyAsATrail) {
    for (const bool trail : {false, true}) {
        Load(fmt::format("Particles: {{burst: 1, life: 2, spread: 0, speed: 4, gravity: 2, trail: {}}}", trail));
        At<Particles>(".").Alive();
        RunFor(1);
        At(".").SetPosition({7, 0, 0});
        // After one second the height is 4 * 1 - 2 * 1² / 2 = 3. A trail particle stays at x = 0,
        // the other moves with its node to 7.
        EXPECT_LT(glm::distance(At<Particles>(".").Alive().at(0).position, Vec3(trail ? 0 : 7, 3, 0)), 1e-3);
    }
}
