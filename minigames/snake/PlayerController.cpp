/*
 * Moves the hero forward while he is riding, turns him by the keys and sorts what he runs into: an
 * obstacle loses the game, an item goes to the engine. For a guard the engine calls back
 * AddFollowerGuard, which joins it to the end of the tail.
 */
#include "minigames/snake/PlayerController.h"

#include "minigames/snake/GuardFollower.h"
#include "minigames/snake/SnakeGameEngine.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Input.h"

namespace MiniGames::Snake {

REGISTER(PlayerController)

void PlayerController::SetMoving(bool moving) {
    isMove = moving;
    At<Animator>("model").SetFloat("Move", moving ? 1 : 0);
}

void PlayerController::Steer(bool left, bool right, float seconds) {
    // Holding right for 0.1 seconds turns him 17 degrees.
    if (left != right) node->Turn(kUp * (right ? kTurnSpeed : -kTurnSpeed) * seconds);
}

void PlayerController::OnFrame(const Frame& frame) {
    if (!isMove) return;
    node->Move(node->Forward() * speed * frame.delta);
    Steer(Input::IsDown(Key::A), Input::IsDown(Key::D), frame.delta);
}

void PlayerController::OnTriggerEnter(Node& other) {
    if (!engine->isPlayed) return;
    if (other.tag == GameEngine::kObstacleTag) {
        engine->EndGame(false);
    } else if (other.tag == GameEngine::kItemTag) {
        engine->PickUp(other);
    }
}

void PlayerController::AddFollowerGuard(Node& go) {
    Node& tail = *engine->tailParent;
    // The leader is looked up before SetParent, or the new guard would be the last child itself
    // and follow itself.
    const bool isFirst = tail.Children().empty();
    Node& leader = isFirst ? *node : *tail.Children().back();
    go.SetParent(tail);

    GuardFollower& follower = go.Require<GuardFollower>();
    follower.Follow(leader);
    // The first link stays close behind the hero all the time, so it must not become an obstacle.
    if (!isFirst) follower.BecomeObstacleTo(*node);
}

}  // namespace MiniGames::Snake
