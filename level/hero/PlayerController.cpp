/*
 * Moves the hero forward and keeps the escort's walking in step, with StartMove and StopMove
 * switching hero and guards together.
 */
#include "level/hero/PlayerController.h"

#include "level/hero/Player.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"

REGISTER(PlayerController)

void PlayerController::StartMove() {
    isMove = true;
    animator->SetFloat("Move", 1);
    player->ForEachGuard([](Guard& guard) { guard.StartMove(); });
}

void PlayerController::StopMove() {
    isMove = false;
    animator->SetFloat("Move", 0);
    player->ForEachGuard([](Guard& guard) { guard.StopMove(); });
}

void PlayerController::OnFrame(const Frame& frame) {
    // A frame of zero length counts as standing, so the hoofs fall silent while time is stopped.
    const bool rides = isMove && frame.delta > 0;
    if (rides) node->Move(node->Forward() * moveSpeed * frame.delta);
    if (rides != hoofs->IsPlaying()) rides ? hoofs->Play() : hoofs->Stop();
}
