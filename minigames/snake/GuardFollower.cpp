/*
 * Turns a guard into a link of the tail. Follow puts it behind its leader with its collider off,
 * BecomeObstacleTo later makes it deadly to the hero, and each late frame the first link moves the
 * whole tail up.
 */
#include "minigames/snake/GuardFollower.h"

#include "minigames/GameEngine.h"
#include "platform/animation/Animator.h"
#include "platform/physics/BoxCollider.h"

namespace MiniGames::Snake {

REGISTER(GuardFollower)

namespace {

const Vec3 kJoinOffset{0, 0, -1.5f};
constexpr float kHarmlessSeconds = 1;
constexpr float kClearOfHero = 2.5f;

}  // namespace

void GuardFollower::Follow(Node& leader) {
    At("FX").SetActive(false);
    node->Require<BoxCollider>().SetEnabled(false);
    onJoin.Invoke();
    target = &leader;
    // The offset is in world space: behind a leader at z 10 the link starts at z 8.5, whichever
    // way the leader faces.
    node->SetPosition(leader.Position() + kJoinOffset);
    node->Child(0).Require<Animator>().SetBool("Move", true);
    work = true;
}

void GuardFollower::BecomeObstacleTo(Node& hero) {
    // The tag can change at once, because Follow has switched the collider off and it stays off
    // until the routine is done.
    node->tag = GameEngine::kObstacleTag;
    Run(BlockWhenClearOf(&hero));
}

Routine GuardFollower::BlockWhenClearOf(Handle<Node> hero) {
    co_await Wait(kHarmlessSeconds);
    while (glm::distance(node->Position(), hero->Position()) < kClearOfHero) co_await NextFrame();
    node->Require<BoxCollider>().SetEnabled(true);
}

void GuardFollower::OnLateFrame(const Frame&) {
    // Guards step in the order they were placed, not picked up, so the first of the tail pulls the rest along.
    if (!work || node->SiblingIndex() != 0) return;
    // Goes from the front of the tail to its end, so a link measures the gap after its target has
    // moved.
    for (const Node* link : node->Parent()->Children()) link->Require<GuardFollower>().KeepUp();
}

void GuardFollower::KeepUp() {
    const float gap = glm::distance(node->Position(), target->Position());
    if (gap <= distance) return;
    // With a gap of 2.5 and a distance of 2 it moves 0.5 and ends 2 behind.
    node->SetPosition(MoveTowards(node->Position(), target->Position(), gap - distance));
    node->LookAt(target->Position());
}

}  // namespace MiniGames::Snake
