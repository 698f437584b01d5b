/*
 * Checks the sentry game: the enemies' way to the hero, taps on enemies and items, the skills and
 * the camera on a tall screen. Most tests need a run that goes on undisturbed, so they disable
 * heroPoint once it has started and then act through taps and skill buttons. Effects are read from
 * the engine, from the enemies' hit points and from Pace, which compares an enemy's present speed
 * with its own.
 */
#include "minigames/sentry/Enemy.h"
#include "minigames/sentry/Hero.h"
#include "minigames/sentry/SentryGameEngine.h"
#include "platform/navigation/NavAgent.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "tests/minigames/MiniGameFixture.h"

namespace {

using MiniGames::Sentry::Enemy;
using MiniGames::Sentry::SentryGameEngine;

constexpr const char* kTapEnemy = "MiniGames::Sentry::Enemy.OnPointerClick";
constexpr const char* kTapItem = "MiniGames::Sentry::Item.OnPointerClick";

class SentryGame : public MiniGameFixture {
protected:
    static SentryGameEngine& Engine() { return *SentryGameEngine::Instance(); }
    // Gives 1 for an enemy at its normal speed and 0.5 for one that is slowed, whatever kind of
    // enemy it is.
    static float Pace(const Enemy* enemy) { return enemy->node->Require<NavAgent>().speed / enemy->moveSpeed; }

    Json SkillState(const std::string& skill) {
        return Get("Skills/" + skill + " > MiniGames::Sentry::SkillButton.state");
    }

    /// A run that cannot be lost.
    void StartSafely() {
        StartRun();
        Engine().heroPoint->SetEnabled(false);
        Wait(0.5);
    }
};

TEST_F(SentryGame, FromEveryGateAnEnemyWalksRoundTheRuinsToTheHero) {
    Enter(MiniGameIndex::Sentry);
    Node& hero = *Engine().heroPoint->node;
    // No run is started here. One enemy is made by hand at each gate, so that every way in is
    // walked.
    for (const Node* gate : Engine().enemySpawners->Children()) {
        Engine().easyGO[0].Make(gate->Position(), gate->Rotation(), &Engine().At("_ENEMIES")).Initialize(hero);
    }
    for (int frame = 0; frame < 13 * 60; ++frame) {
        Step();
        for (const Enemy* enemy : Engine().Enemies()) {
            // The way is checked at each frame, since an enemy that cuts through a ruin would
            // still arrive at the hero in the end.
            for (const Collider* touched : Physics::OverlapSphere(enemy->node->Position() + kUp, 0.3f)) {
                ASSERT_FALSE(touched->node->IsInside(Engine().At("Obstacles"))) << touched->node->name;
            }
        }
    }
    for (const Enemy* enemy : Engine().Enemies()) EXPECT_LT(glm::distance(enemy->node->Position(), hero.Position()), 1);
}

TEST_F(SentryGame, TapsHitAndCollectOnlyDuringTheRun) {
    Enter(MiniGameIndex::Sentry);
    EXPECT_EQ(TextAt("Defense/_value"), "0%");
    StartSafely();
    Enemy& first = *Engine().Enemies().front();
    WaitAndPress(kTapEnemy);
    // One tap takes one of three hit points. Under Triple the next tap finishes the enemy, and the
    // defense rises to 5%.
    EXPECT_EQ(first.hp, 2);
    Press("Skills/Triple");
    Press(kTapEnemy);
    EXPECT_EQ(TextAt("Defense/_value"), "5%");
    WaitAndPress(kTapItem);
    EXPECT_EQ(Engine().pickedGold + Engine().pickedGem, 1);

    WaitUntil([&] { return CanPress(kTapItem) && CanPress(kTapEnemy); });
    End(false);
    // The end panel would catch the taps. With it hidden they reach the field, where they must do
    // nothing now that the run is over.
    NodeAt("Sentry/End").SetActive(false);
    const int spawned = Engine().At("_ENEMIES").ChildCount();
    WaitAndPress(kTapItem);
    WaitAndPress(kTapEnemy);
    Wait(5);
    EXPECT_EQ(Engine().pickedGold + Engine().pickedGem, 1);
    for (const Enemy* enemy : Engine().Enemies()) EXPECT_EQ(enemy->hp, enemy->maxHp);
    // Five seconds after the end no further enemy may have come in.
    EXPECT_EQ(Engine().At("_ENEMIES").ChildCount(), spawned);
}

TEST_F(SentryGame, SkillsActCoolDownAndAreResetForTheNextRun) {
    Enter(MiniGameIndex::Sentry);
    // The button is pressed directly so that the countdown is still going when Slow is tapped. A
    // skill used before the run must stay Ready.
    Press("Sentry/ButtonSTART");
    WaitAndPress("Skills/Slow");
    EXPECT_EQ(SkillState("Slow"), "Ready");
    WaitUntil([] { return Engine().isPlayed; });
    Engine().heroPoint->SetEnabled(false);

    Press("Skills/Slow");
    Wait(6.5);
    ASSERT_GE(Engine().Enemies().size(), 3u);
    for (const Enemy* enemy : Engine().Enemies()) EXPECT_EQ(Pace(enemy), 0.5f);
    Wait(1);
    // After 7.5 seconds the effect is over but the skill is still cooling down, so this press must
    // not slow anybody.
    Press("Skills/Slow");
    for (const Enemy* enemy : Engine().Enemies()) EXPECT_EQ(Pace(enemy), 1);
    // Brings the time since the first press to 31.5 seconds, just before the skill is ready again;
    // one more second has to be enough.
    Wait(24);
    EXPECT_EQ(SkillState("Slow"), "Cooldown");
    Wait(1);
    EXPECT_EQ(SkillState("Slow"), "Ready");

    Press("Skills/Blast");
    EXPECT_EQ(SkillState("Blast"), "Cooldown");
    EXPECT_GT(Engine().killed, 0);
    // The blast takes 5 hit points from each enemy. Those with no more than that are gone, so the
    // ones still listed are the stronger kinds.
    for (const Enemy* enemy : Engine().Enemies()) EXPECT_EQ(enemy->hp, enemy->maxHp - 5);

    // Both effects are running when the run ends, and the next one has to begin without them.
    Press("Skills/Slow");
    Press("Skills/Triple");
    End(false);
    Repeat();
    EXPECT_FALSE(Engine().slow);
    EXPECT_EQ(Engine().heroPoint->power, 1);
    EXPECT_THAT(Engine().Enemies(), testing::IsEmpty());
    for (const char* skill : {"Triple", "Blast", "Slow"}) EXPECT_EQ(SkillState(skill), "Ready");
}

TEST_F(SentryGame, ATallScreenSeesMoreBelow) {
    options.size = {1080, 2400};
    Enter(MiniGameIndex::Sentry);
    EXPECT_NEAR(Camera::Main()->size, 17.25, 0.001);
    // The camera also moves down, so the added height shows more of what lies below.
    EXPECT_NEAR(Camera::Main()->node->LocalPosition().y, -1.125, 0.001);
}

}  // namespace
