/*
 * Drives the hero along the track and reports what he touches to the engine. The engine calls
 * LineUp before a run, then StartMove and finally StopMove; in between, OnFrame speeds him up,
 * moves him forward, reads the keys and advances a lane change. Keys and screen buttons both end
 * in ChangeLane, which sets the lane at once while the node slides after it.
 */
#include "minigames/rider/PlayerController.h"

#include "minigames/rider/RiderGameEngine.h"
#include "platform/animation/Animation.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Input.h"

namespace MiniGames::Rider {

REGISTER(PlayerController)

namespace {

constexpr float kAcceleration = 0.12f;
constexpr float kLaneChangesPerSecond = 3;
/// From this far into a lane change the next is accepted.
constexpr float kNearlyChanged = 0.9f;

}  // namespace

// Leaves speed and isMove alone; the engine sets the speed separately before each run.
void PlayerController::LineUp(float z) {
    line = kStartLane;
    node->SetLocalPosition({kStartLane * kLaneWidth, 0, z});
    node->SetLocalEuler(Vec3(0));
    node->Child(0).SetLocalEuler(Vec3(0));
}

void PlayerController::StartMove() {
    isMove = true;
    At<Animator>("model").SetFloat("Move", 1);
    node->Require<AudioSource>().Play();
}

// Drops an unfinished lane change where it is, so he may stand between two lanes until the next
// LineUp.
void PlayerController::StopMove() {
    EndLaneChange();
    isMove = false;
    At<Animator>("model").SetFloat("Move", 0);
    node->Require<AudioSource>().Stop();
}

void PlayerController::OnFrame(const Frame& frame) {
    if (!isMove) return;
    // Speed grows without a cap while he moves: 50 seconds add 6 units per second.
    speed += kAcceleration * frame.delta;
    node->Move(node->Forward() * speed * frame.delta);
    if (Input::WentDown(Key::A)) ToLeft();
    if (Input::WentDown(Key::D)) ToRight();
    if (_rotateProcess) StepLaneChange(frame.delta);
}

// Ignores a request while he stands, beyond the outer lanes, or before 0.9 of the current change,
// which at 3 changes per second is about 0.3 seconds in.
void PlayerController::ChangeLane(int lane, const char* clip) {
    const bool busy = _rotateProcess && _rotateProcessValue < kNearlyChanged;
    if (!isMove || busy || lane < 0 || lane >= kLanes) return;
    _rotateProcess = true;
    _rotateProcessValue = 0;
    // Starts from the centre of the lane he was making for, not from where he is; line must
    // therefore be updated only after this.
    _fromPosition = line * kLaneWidth;
    _targetPosition = lane * kLaneWidth;
    line = lane;
    node->Require<Animation>().Play(clip);
}

void PlayerController::StepLaneChange(float seconds) {
    // The end is noticed one frame after progress reaches 1, so the last position has been set by
    // then.
    if (_rotateProcessValue >= 1) return EndLaneChange();
    _rotateProcessValue += kLaneChangesPerSecond * seconds;
    Vec3 position = node->LocalPosition();
    position.x = Lerp(_fromPosition, _targetPosition, _rotateProcessValue);
    node->SetLocalPosition(position);
}

void PlayerController::EndLaneChange() {
    _rotateProcess = false;
    _rotateProcessValue = 0;
}

// Contacts after the run has ended are ignored, so a run can't end twice or collect more from
// here.
void PlayerController::OnTriggerEnter(Node& other) {
    if (!engine->isPlayed) return;
    if (other.tag == GameEngine::kObstacleTag) {
        engine->EndGame(false);
    } else if (other.tag == "Finish") {
        engine->EndGame(true);
    } else if (other.tag == GameEngine::kItemTag) {
        engine->CollectTreasure(other);
    }
}

}  // namespace MiniGames::Rider
