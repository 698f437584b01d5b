/*
 * Copies the target's x and z each late frame and keeps its own height.
 */
#include "minigames/snake/GameCamera.h"

namespace MiniGames::Snake {

REGISTER(GameCamera)

void GameCamera::OnLateFrame(const Frame&) {
    node->SetPosition({target->Position().x, node->Position().y, target->Position().z});
}

}  // namespace MiniGames::Snake
