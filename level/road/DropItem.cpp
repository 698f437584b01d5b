/*
 * Tosses the item in a random direction, lets physics carry it for a moment, then flies it to the
 * hero and destroys it. With magneteToPlayer off, it stays where it lands.
 */
#include "level/road/DropItem.h"

#include "level/hero/Player.h"
#include "platform/core/Random.h"
#include "platform/physics/RigidBody.h"

REGISTER(DropItem)

namespace {

constexpr float kTossPitch = 60;
constexpr float kSecondsOnGround = 1.5f;
constexpr float kCollectDistance = 0.1f;

}  // namespace

void DropItem::OnStart() {
    node->SetRotation(FromEuler({kTossPitch, Random::Int(0, 360), 0}));
    node->Require<RigidBody>().AddImpulse(node->Up() * impulse);
    if (magneteToPlayer) Run(Collect());
}

Routine DropItem::Collect() {
    co_await Wait(kSecondsOnGround);
    // Physics must let go first, or the body would compete with the positions set below.
    node->Require<RigidBody>().SetEnabled(false);
    const Vec3 start = node->Position();
    // Read anew on each use, because the hero may move during the flight.
    const auto goal = [] { return Player::Instance()->node->Position() + kUp; };
    float process = 0;
    do {
        co_await NextFrame();
        // At a speed of 3.5 the full flight takes about 0.29 seconds, whatever the distance.
        process += Time::Delta() * collectSpeed;
        node->SetPosition(Lerp(start, goal(), process));
    } while (glm::distance(node->Position(), goal()) > kCollectDistance);
    node->Destroy();
}
